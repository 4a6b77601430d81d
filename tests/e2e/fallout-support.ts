import type { APIRequestContext, Page } from '@playwright/test';
import { type Character, createCharacter, expect, signedIn } from './sheet-support';

const query = '?platform=web&version=0.4.36';

export const wide = { width: 1500, height: 1000 };
export const left = (page: Page) => page.locator('.sheet-left');
export const right = (page: Page) => page.locator('.sheet-right');

/** A fresh account signed in at the wide size, with one character of the system made through the service. */
export async function systemCharacter(
  page: Page,
  request: APIRequestContext,
  provider: 'fallout' | 'cthulhu7',
  fields: Record<string, unknown>,
) {
  await page.setViewportSize(wide);
  const { token } = await signedIn(page, request);
  const character = await createCharacter(request, token, provider, fields);
  return { token, character };
}

/** A Full update through the service, as the sheet sends it; the reply must accept it. */
export async function updateRecord(
  request: APIRequestContext,
  token: string,
  character: Character,
  fields: Record<string, unknown>,
) {
  const response = await request.patch(
    `/frontend/${character.provider}/characters/${character.id}.json${query}`,
    {
      headers: { Authorization: `Bearer ${token}` },
      data: { character: fields },
    },
  );
  expect(response.status(), await response.text()).toBe(200);
}
