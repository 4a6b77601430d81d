import { type ChildProcess, spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { createInterface } from 'node:readline';
import { type APIRequestContext, test as base, expect, type Page } from '@playwright/test';
import { createUser, withStoredSettings } from './users';

// The sheet and dice tests need the stand-in with its fault switch on, so that a failing
// request is a real failure of the service rather than an answer made up by the test.

const root = resolve(import.meta.dirname, '../..');
const query = '?platform=web&version=0.4.36';
// A build kept elsewhere can be tested while dist/ is being rebuilt.
const webRoot = process.env.TOMEWRIGHT_E2E_WEB_ROOT ?? join(root, 'dist');

export interface FaultyService {
  url: string;
}

async function start(): Promise<{ url: string; child: ChildProcess; dataDir: string }> {
  const dataDir = mkdtempSync(join(tmpdir(), 'tomewright-sheet-'));
  const child = spawn(
    join(root, 'build/service/tomewright-service'),
    ['--listen', '127.0.0.1:0', '--data', dataDir, '--web-root', webRoot, '--fault-injection'],
    { stdio: ['ignore', 'pipe', 'inherit'] },
  );
  const url = await new Promise<string>((resolveUrl, reject) => {
    const timer = setTimeout(() => reject(new Error('the service did not start within 15 s')), 15_000);
    child.once('exit', (code) => reject(new Error(`the service exited early with status ${code}`)));
    const lines = createInterface({ input: child.stdout as NodeJS.ReadableStream });
    lines.on('line', (line) => {
      const match = /^listening on (http:\/\/\S+)$/.exec(line);
      if (match?.[1]) {
        clearTimeout(timer);
        resolveUrl(match[1]);
      }
    });
  });
  return { url, child, dataDir };
}

export const test = base.extend<object, { service: FaultyService }>({
  service: [
    // biome-ignore lint/correctness/noEmptyPattern: Playwright reads the fixture's dependencies from this pattern.
    async ({}, use) => {
      const { url, child, dataDir } = await start();
      try {
        await use({ url });
      } finally {
        if (child.exitCode === null) {
          const exited = new Promise((done) => child.once('exit', done));
          child.kill('SIGTERM');
          await exited;
        }
        rmSync(dataDir, { recursive: true, force: true });
      }
    },
    { scope: 'worker' },
  ],
  baseURL: async ({ service }, use) => use(service.url),
});

export { expect };

export interface Character {
  id: string;
  provider: string;
  name: string;
  [member: string]: unknown;
}

/** A fresh account, signed in on the page's next load. */
export async function signedIn(page: Page, request: APIRequestContext) {
  const user = await createUser(request);
  await withStoredSettings(page, { TomewrightAccessToken: user.token });
  return user;
}

export async function createCharacter(
  request: APIRequestContext,
  token: string,
  provider: string,
  character: Record<string, unknown>,
): Promise<Character> {
  const response = await request.post(`/frontend/${provider}/characters.json${query}`, {
    headers: { Authorization: `Bearer ${token}` },
    data: { character },
  });
  const body = await response.json();
  if (!body.character) throw new Error(`creating a ${provider} character failed: ${JSON.stringify(body)}`);
  return body.character as Character;
}

/** A head-only update made behind the client's back, as another device would. */
export async function patchCharacter(
  request: APIRequestContext,
  token: string,
  character: Character,
  fields: Record<string, unknown>,
) {
  const response = await request.patch(
    `/frontend/${character.provider}/characters/${character.id}.json${query}`,
    {
      headers: { Authorization: `Bearer ${token}` },
      data: { character: fields, only_head: true },
    },
  );
  expect(response.ok()).toBe(true);
}

export async function fetchRecord(request: APIRequestContext, token: string, id: string): Promise<Character> {
  const response = await request.get(`/frontend/characters/${id}.json${query}`, {
    headers: { Authorization: `Bearer ${token}` },
  });
  return (await response.json()).character as Character;
}

/** Makes the next `times` requests matching the pattern fail as the mode says. */
export async function injectFault(
  request: APIRequestContext,
  rule: { method?: string; path: string; mode: string; times?: number; delay_ms?: number },
) {
  const response = await request.post('/__faults.json', { data: rule });
  expect(response.status()).toBe(201);
}

export async function clearFaults(request: APIRequestContext) {
  await request.delete('/__faults.json');
}

/** Opens the character's sheet from the characters list. */
export async function openSheet(page: Page, name: string) {
  await page.goto('/');
  await page.locator('.character-open').filter({ hasText: name }).click();
}

/** Bot requests the page sends, with their commands. */
export function recordBotRequests(page: Page): string[][] {
  const sent: string[][] = [];
  page.on('request', (request) => {
    if (new URL(request.url()).pathname.startsWith('/frontend/bots/characters/')) {
      sent.push((request.postDataJSON() as { values: string[] }).values);
    }
  });
  return sent;
}
