import {
  mkdirSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  rmSync,
  symlinkSync,
  writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import type { APIRequestContext, Locator, Page } from '@playwright/test';
import { type Character, expect, openSheet } from './sheet-support';

const query = '?platform=web&version=0.4.36';
const dataRoot = resolve(import.meta.dirname, '../../service/data');

export interface OwnedItem {
  id: string | number;
  item_id: string;
  name: string;
  kind: string;
  states: Record<string, number>;
  notes: string | null;
}

const auth = (token: string) => ({ Authorization: `Bearer ${token}` });
const itemsPath = (character: Character) =>
  `/frontend/${character.provider}/characters/${character.id}/items`;

export async function listItems(
  request: APIRequestContext,
  token: string,
  character: Character,
): Promise<OwnedItem[]> {
  const response = await request.get(`${itemsPath(character)}.json${query}`, { headers: auth(token) });
  expect(response.ok()).toBe(true);
  return (await response.json()).items as OwnedItem[];
}

/** Puts a catalogue item among the character's items with the given counts, as another device would. */
export async function giveItem(
  request: APIRequestContext,
  token: string,
  character: Character,
  catalogueId: string,
  states: Record<string, number>,
): Promise<OwnedItem> {
  const added = await request.post(`${itemsPath(character)}.json${query}`, {
    headers: auth(token),
    data: { item_id: catalogueId },
  });
  expect(added.ok(), await added.text()).toBe(true);
  const item = (await listItems(request, token, character)).find((entry) => entry.item_id === catalogueId);
  if (!item) throw new Error(`${catalogueId} is not among the items after adding it`);
  const changed = await request.patch(`${itemsPath(character)}/${item.id}.json${query}`, {
    headers: auth(token),
    data: { character_item: { states } },
  });
  expect(changed.ok(), await changed.text()).toBe(true);
  return item;
}

export async function openEquipment(page: Page, name: string) {
  await openSheet(page, name);
  await page.getByRole('tab', { name: 'Equipment' }).click();
  await expect(page.getByRole('button', { name: 'Add items' })).toBeVisible();
}

/** A state list of the panel, by its title. */
export const stateList = (page: Page, title: string) =>
  page.getByRole('region', { name: title, exact: true });

export const itemRow = (list: Locator, name: string) => list.locator(`.equipment-item[data-item="${name}"]`);

export interface ItemChange {
  method: string;
  body?: unknown;
}

/** Item changes (PATCH and DELETE) the page sends, with their bodies. */
export function recordItemChanges(page: Page): ItemChange[] {
  const sent: ItemChange[] = [];
  page.on('request', (request) => {
    const { pathname } = new URL(request.url());
    if (!/\/items\/[^/]+\.json$/.test(pathname)) return;
    if (request.method() === 'PATCH') sent.push({ method: 'PATCH', body: request.postDataJSON() });
    if (request.method() === 'DELETE') sent.push({ method: 'DELETE' });
  });
  return sent;
}

/**
 * A data directory for the service whose item catalogue of one system has extra entries; every other
 * file is the service's own, linked in place.
 */
export function catalogueWithExtraItems(provider: string, extra: readonly object[]) {
  const dir = mkdtempSync(join(tmpdir(), 'tomewright-e2e-data-'));
  for (const entry of readdirSync(dataRoot)) {
    if (entry !== 'items') symlinkSync(join(dataRoot, entry), join(dir, entry));
  }
  mkdirSync(join(dir, 'items'));
  for (const file of readdirSync(join(dataRoot, 'items'))) {
    const source = join(dataRoot, 'items', file);
    if (file !== `${provider}.json`) {
      symlinkSync(source, join(dir, 'items', file));
      continue;
    }
    const catalogue = JSON.parse(readFileSync(source, 'utf8')) as { items: object[] };
    catalogue.items.push(...extra);
    writeFileSync(join(dir, 'items', file), JSON.stringify(catalogue));
  }
  return { dir, remove: () => rmSync(dir, { recursive: true, force: true }) };
}
