import type { APIRequestContext, Page } from '@playwright/test';
import { dicePanel, right, wide } from './dnd-support';
import {
  type Character,
  createCharacter,
  expect,
  injectFault,
  openSheet,
  recordBotRequests,
  signedIn,
  test,
} from './sheet-support';

const query = '?platform=web&version=0.4.36';

async function openCards(page: Page, name: string) {
  await openSheet(page, name);
  await right(page).locator('#character-navigation').getByRole('tab', { name: 'Domains' }).click();
  return right(page).locator('.dh-domain-cards');
}

interface StoredCard {
  id: string;
  slug: string;
  ready_to_use: boolean;
  notes: string;
}

async function storedCards(request: APIRequestContext, token: string, character: Character) {
  const response = await request.get(`/frontend/daggerheart/characters/${character.id}/spells.json${query}`, {
    headers: { Authorization: `Bearer ${token}` },
  });
  expect(response.ok()).toBe(true);
  return (await response.json()).spells as StoredCard[];
}

/** Gives the character a catalogue card behind the sheet's back, as another device would. */
async function takeCard(request: APIRequestContext, token: string, character: Character, slug: string) {
  const headers = { Authorization: `Bearer ${token}` };
  const listed = await request.get(`/frontend/daggerheart/spells.json${query}&max_level=1`, { headers });
  const catalogue = (await listed.json()).spells as Array<{ id: number; slug: string }>;
  const card = catalogue.find((entry) => entry.slug === slug);
  if (!card) throw new Error(`no ${slug} in the catalogue`);
  const response = await request.post(
    `/frontend/daggerheart/characters/${character.id}/spells.json${query}`,
    {
      headers,
      data: { spell_id: card.id },
    },
  );
  expect(response.status()).toBe(201);
}

const bard = {
  name: 'Lyra',
  heritage: 'elf',
  community: 'seaborne',
  main_class: 'bard',
  subclass: 'troubadour',
  skip_guide: true,
};

test('daggerheart: cards are added from the catalogue up to the limit, and a card past it is refused', async ({
  page,
  request,
}) => {
  // Two adds, a refusal and a roll against one fresh service: more round trips than most tests.
  test.setTimeout(60_000);
  await page.setViewportSize(wide);
  const { token } = await signedIn(page, request);
  const character = await createCharacter(request, token, 'daggerheart', bard);
  const sent = recordBotRequests(page);
  const catalogueAsked = page.waitForRequest((r) => r.url().includes('/frontend/daggerheart/spells.json'));
  const cards = await openCards(page, 'Lyra');

  // A level 1 character takes two cards and sees only level 1 ones; the troubadour casts with Presence.
  expect(new URL((await catalogueAsked).url()).searchParams.get('max_level')).toBe('1');
  await expect(cards.getByText('Cards limit')).toBeVisible();
  await expect(cards.locator('.dh-card-stats dd').first()).toHaveText('2');
  await cards.getByRole('button', { name: /^Presence [+-]?\d+$/ }).click();
  await dicePanel(page).getByRole('button', { name: 'Roll', exact: true }).click();
  await expect.poll(() => sent.at(-1)?.[0] ?? '').toMatch(/^\/check attack pre\b/);
  await expect(cards.locator('.dh-card')).toHaveCount(0);

  await cards.getByRole('button', { name: 'Add domain cards' }).click();
  const codex = cards.locator('[data-domain="codex"]');
  const grace = cards.locator('[data-domain="grace"]');
  await expect(cards.locator('.dh-domain-panel .collapsible-title')).toHaveText(['Codex', 'Grace']);
  await codex.getByRole('button', { name: 'Codex' }).click();
  await expect(codex.getByText('Book of Ava')).toBeVisible();
  await expect(codex.getByText('Book of Sitil')).toHaveCount(0);
  const added = page.waitForRequest((r) => r.method() === 'POST' && r.url().includes('/spells.json'));
  await codex.getByRole('button', { name: 'Add Book of Ava' }).click();
  expect(typeof (await added).postDataJSON().spell_id).toBe('number');
  await expect(page.getByText('Domain card is added')).toBeVisible();
  const ava = codex.locator('[data-card="book-of-ava"]');
  await expect(ava).toHaveClass(/dimmed/);
  await expect(ava.getByRole('button')).toHaveCount(0);

  await grace.getByRole('button', { name: 'Grace' }).click();
  await grace.getByRole('button', { name: 'Add Deft Deceiver' }).click();
  await expect(grace.locator('[data-card="deft-deceiver"]')).toHaveClass(/dimmed/);

  // A third card is past the limit: the service's refusal is shown and nothing is added.
  await grace.getByRole('button', { name: 'Add Enrapture' }).click();
  await expect(page.getByText('The character has no domain cards left to take')).toBeVisible();
  await expect(grace.getByRole('button', { name: 'Add Enrapture' })).toBeVisible();
  expect((await storedCards(request, token, character)).map((card) => card.slug)).toEqual([
    'deft-deceiver',
    'book-of-ava',
  ]);

  await cards.getByRole('button', { name: 'Back' }).click();
  const loadout = cards.locator('.dh-loadout');
  await expect(loadout.locator('.dh-card-title')).toHaveText(['Deft Deceiver', 'Book of Ava']);
  await expect(loadout.getByText('Loadout limit - 5')).toBeVisible();
  await expect(loadout.locator('.dh-domain-counts li')).toHaveText(['Grace - 1', 'Codex - 1']);
  await expect(loadout.getByText('Codex (1 Level), Grimoire')).toBeVisible();
});

test('daggerheart: a card moves to the vault and back, takes a note, and once removed can be added again', async ({
  page,
  request,
}) => {
  // Every change here is a round trip followed by a reload of the character.
  test.setTimeout(60_000);
  await page.setViewportSize(wide);
  const { token } = await signedIn(page, request);
  const character = await createCharacter(request, token, 'daggerheart', bard);
  await takeCard(request, token, character, 'book-of-ava');
  await takeCard(request, token, character, 'deft-deceiver');
  const cards = await openCards(page, 'Lyra');
  const loadout = cards.locator('.dh-loadout');
  const vault = cards.locator('.dh-vault');
  await expect(loadout.locator('.dh-card-title')).toHaveText(['Deft Deceiver', 'Book of Ava']);

  // To the vault and back; the recall cost stands on the button.
  await loadout.getByRole('button', { name: 'Move to the vault: Book of Ava (recall cost 2)' }).click();
  await expect(vault.locator('.dh-card-title')).toHaveText(['Book of Ava']);
  await expect(loadout.locator('.dh-domain-counts li')).toHaveText(['Grace - 1']);
  await expect
    .poll(async () => (await storedCards(request, token, character)).find((c) => c.slug === 'book-of-ava'))
    .toMatchObject({ ready_to_use: false });
  await vault.getByRole('button', { name: 'Move to the loadout: Book of Ava (recall cost 2)' }).click();
  await expect(loadout.locator('.dh-card-title')).toHaveText(['Deft Deceiver', 'Book of Ava']);
  await expect(vault.locator('.dh-card')).toHaveCount(0);

  // A refused move keeps the card where it was and says why.
  await injectFault(request, {
    method: 'PATCH',
    path: '/frontend/daggerheart/characters/{id}/spells/{card}.json',
    mode: '422',
    times: 1,
  });
  await loadout.getByRole('button', { name: /^Move to the vault: Deft Deceiver/ }).click();
  await expect(page.getByText('Injected failure for testing')).toBeVisible();
  await expect(loadout.locator('.dh-card-title')).toHaveText(['Deft Deceiver', 'Book of Ava']);

  // The note is kept as plain text.
  await loadout.getByRole('button', { name: 'Book of Ava', exact: true }).click();
  const dialog = page.getByRole('dialog', { name: 'Domain card note' });
  await dialog.getByRole('textbox', { name: 'Domain card note' }).fill('<i>Read</i> before the duel');
  await dialog.getByRole('button', { name: 'Save' }).click();
  await expect(dialog).toHaveCount(0);
  await expect(loadout.getByText('<i>Read</i> before the duel')).toBeVisible();
  await expect(loadout.locator('.dh-card-note i')).toHaveCount(0);
  await expect
    .poll(
      async () => (await storedCards(request, token, character)).find((c) => c.slug === 'book-of-ava')?.notes,
    )
    .toBe('<i>Read</i> before the duel');

  // A removed card leaves the list and can be added again.
  await loadout.getByRole('button', { name: 'Remove Deft Deceiver' }).click();
  await expect(loadout.locator('.dh-card-title')).toHaveText(['Book of Ava']);
  await expect
    .poll(async () => (await storedCards(request, token, character)).map((c) => c.slug))
    .toEqual(['book-of-ava']);
  await cards.getByRole('button', { name: 'Add domain cards' }).click();
  const grace = cards.locator('[data-domain="grace"]');
  await grace.getByRole('button', { name: 'Grace' }).click();
  await expect(grace.getByRole('button', { name: 'Add Deft Deceiver' })).toBeVisible();

  // What a fresh load shows is what the service kept.
  await page.reload();
  const reopened = await openCards(page, 'Lyra');
  await expect(reopened.locator('.dh-loadout .dh-card-title')).toHaveText(['Book of Ava']);
  await expect(reopened.getByText('<i>Read</i> before the duel')).toBeVisible();
});
