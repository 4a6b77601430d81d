import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import type { APIRequestContext, Page, Route } from '@playwright/test';
import { createUser, withStoredSettings } from './users';

/** A fresh account, signed in on the page's next load. */
export async function signIn(page: Page, request: APIRequestContext) {
  const user = await createUser(request);
  await withStoredSettings(page, { TomewrightAccessToken: user.token });
  return user;
}

/** One character of every system, with the members the list reads. */
export const everySystem = [
  {
    id: 101,
    provider: 'dnd5',
    name: 'Bruenor',
    level: 4,
    race: 'dwarf',
    subrace: 'mountain_dwarf',
    classes: { fighter: 3, cleric: 1 },
  },
  {
    id: 102,
    provider: 'dnd2024',
    name: 'Lia',
    level: 2,
    species: 'elf',
    legacy: null,
    classes: { wizard: 2 },
  },
  {
    id: 103,
    provider: 'pathfinder2',
    name: 'Kyra',
    level: 3,
    race: 'human',
    subrace: null,
    classes: { cleric: 3 },
  },
  {
    id: 104,
    provider: 'daggerheart',
    name: 'Vex',
    level: 2,
    names: { ancestry_name: 'Clank', subclass_names: { Troubadour: 2 } },
  },
  { id: 105, provider: 'dc20', name: 'Ira', level: 1, ancestries: ['human', 'elf'], main_class: 'commander' },
  { id: 106, provider: 'fate', name: 'Ann', level: 1 },
  { id: 107, provider: 'cosmere', name: 'Kal', level: 2, ancestry: 'human' },
  { id: 108, provider: 'fallout', name: 'Nate', level: 5, origin: 'ghoul' },
  { id: 109, provider: 'cthulhu7', name: 'Harvey', level: 1 },
];

/** Answers the characters list (GET only) and the homebrew list with the given records. */
export async function serveList(page: Page, characters: unknown[], homebrew: unknown = {}) {
  let list = characters;
  await page.route('**/frontend/characters.json?*', (route) =>
    route.request().method() === 'GET' ? route.fulfill({ json: { characters: list } }) : route.fallback(),
  );
  await page.route('**/frontend/homebrews.json?*', (route) => route.fulfill({ json: homebrew }));
  return {
    replace(next: unknown[]) {
      list = next;
    },
  };
}

export interface Captured {
  path: string;
  body: unknown;
}

/** Answers creation requests of every system with a new character made of the sent name, and records them. */
export async function captureCreation(page: Page, answer?: (captured: Captured) => unknown) {
  const sent: Captured[] = [];
  let nextId = 900;
  const handle = async (route: Route) => {
    const request = route.request();
    if (request.method() !== 'POST') return route.fallback();
    const captured = { path: new URL(request.url()).pathname, body: request.postDataJSON() };
    sent.push(captured);
    const provider = captured.path.split('/')[2];
    const name = (captured.body as { character?: { name?: string } }).character?.name ?? 'Imported';
    nextId += 1;
    return route.fulfill({
      json: answer?.(captured) ?? { character: { id: nextId, provider, name, level: 1 } },
    });
  };
  await page.route('**/frontend/*/characters.json?*', handle);
  await page.route('**/frontend/*/characters/import.json?*', handle);
  return sent;
}

/** Picks an entry of one of the client's Select controls by its label. */
export async function choose(page: Page, label: string | RegExp, option: string) {
  const name = typeof label === 'string' ? new RegExp(`^${label}`) : label;
  await page.getByRole('button', { name }).click();
  await page.getByRole('option', { name: option, exact: true }).click();
}

/**
 * Files homebrew under a user through the service's own one-shot loader (there is no API that
 * writes homebrew); the running service reads it from the same data directory on the next request.
 */
export function loadHomebrew(dataDir: string, username: string, homebrew: unknown) {
  const binary =
    process.env.TOMEWRIGHT_E2E_SERVICE_BINARY ??
    join(resolve(import.meta.dirname, '../..'), 'build/service/tomewright-service');
  const folder = mkdtempSync(join(tmpdir(), 'tomewright-homebrew-'));
  try {
    const file = join(folder, 'homebrew.json');
    writeFileSync(file, JSON.stringify({ username, homebrew }));
    execFileSync(binary, ['--data', dataDir, '--load-homebrew', file], { stdio: 'pipe' });
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
