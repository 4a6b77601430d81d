import type { APIRequestContext, Page } from '@playwright/test';
import { createCharacter, signedIn } from './sheet-support';

// Wide enough for both panes: the abilities (or aspects) on the left, the other tabs on the right.
export const wide = { width: 1500, height: 1000 };
export const left = (page: Page) => page.locator('.sheet-left');
export const right = (page: Page) => page.locator('.sheet-right');

/** A fresh account signed in at the wide size, with one Cosmere or Fate character made through the service. */
export async function sheetCharacter(
  page: Page,
  request: APIRequestContext,
  provider: 'cosmere' | 'fate',
  fields: Record<string, unknown>,
) {
  await page.setViewportSize(wide);
  const { token } = await signedIn(page, request);
  const character = await createCharacter(request, token, provider, fields);
  return { token, character };
}
