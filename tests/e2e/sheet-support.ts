import type { APIRequestContext, Page } from '@playwright/test';
import { expect, test } from './fixtures';
import { createUser, withStoredSettings } from './users';

const query = '?platform=web&version=0.4.36';

export { expect, test };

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
