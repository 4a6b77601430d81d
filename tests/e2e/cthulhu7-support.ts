import type { APIRequestContext, Page } from '@playwright/test';
import { type Character, expect } from './sheet-support';

const query = '?platform=web&version=0.4.36';

export const left = (page: Page) => page.locator('.sheet-left');
export const right = (page: Page) => page.locator('.sheet-right');

/** The character's items as the service lists them. */
export async function itemNames(request: APIRequestContext, token: string, character: Character) {
  const response = await request.get(`/frontend/cthulhu7/characters/${character.id}/items.json${query}`, {
    headers: { Authorization: `Bearer ${token}` },
  });
  expect(response.ok()).toBe(true);
  return ((await response.json()).items as { name: string }[]).map((item) => item.name);
}
