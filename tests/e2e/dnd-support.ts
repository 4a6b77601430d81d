import type { APIRequestContext, Page } from '@playwright/test';
import { createCharacter, signedIn } from './sheet-support';

// Wide enough for both panes side by side: abilities on the left, the other tabs on the right.
export const wide = { width: 1500, height: 1000 };
export const left = (page: Page) => page.locator('.sheet-left');
export const right = (page: Page) => page.locator('.sheet-right');
export const dicePanel = (page: Page) => page.getByRole('complementary', { name: 'Dice roller' });

/** A fresh account signed in at the wide size, with one D&D character made through the service. */
export async function dndCharacter(
  page: Page,
  request: APIRequestContext,
  provider: 'dnd5' | 'dnd2024',
  fields: Record<string, unknown>,
) {
  await page.setViewportSize(wide);
  const { token, username } = await signedIn(page, request);
  const character = await createCharacter(request, token, provider, fields);
  return { token, username, character };
}

/** Characters several tests start from, ready for the sheet (no guide). */
export const dwarfFighter = { name: 'Bruenor', race: 'dwarf', main_class: 'fighter', skip_guide: true };
export const elfWizard = { name: 'Lia', species: 'elf', main_class: 'wizard', skip_guide: true };
