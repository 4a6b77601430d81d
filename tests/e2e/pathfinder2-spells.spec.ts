import type { APIRequestContext, Page } from '@playwright/test';
import { right, wide } from './dnd-support';
import {
  type Character,
  createCharacter,
  expect,
  injectFault,
  openSheet,
  signedIn,
  test,
} from './sheet-support';

const query = '?platform=web&version=0.4.36';

async function openSpells(page: Page, name: string) {
  await openSheet(page, name);
  await right(page).getByRole('tab', { name: 'Spells' }).click();
  return right(page).locator('.pf2-spells');
}

async function characterSpells(request: APIRequestContext, token: string, character: Character) {
  const response = await request.get(`/frontend/pathfinder2/characters/${character.id}/spells.json${query}`, {
    headers: { Authorization: `Bearer ${token}` },
  });
  expect(response.ok()).toBe(true);
  return (await response.json()).spells as Array<{ spell: { id: string }; value: Record<string, unknown> }>;
}

test('pathfinder2: a wizard learns a spell, prepares it, casts it, and a rest gives the slot back', async ({
  page,
  request,
}) => {
  await page.setViewportSize(wide);
  const { token } = await signedIn(page, request);
  const character = await createCharacter(request, token, 'pathfinder2', {
    name: 'Ezren',
    race: 'human',
    background: 'acrobat',
    main_class: 'wizard',
    skip_guide: true,
  });
  const spells = await openSpells(page, 'Ezren');
  await expect(spells.getByText('Cantrip level')).toBeVisible();
  const rank1 = spells.locator('.dnd-spell-level[data-level="1"]');
  await expect(rank1.getByText('There are no prepared spells')).toBeVisible();

  // The spellbook lists the arcane spells up to rank 1; a two-letter search filters nothing.
  await spells.getByRole('button', { name: 'Spellbook' }).click();
  await expect(spells.getByText('Force Barrage', { exact: true })).toBeVisible();
  await expect(spells.getByText('Fireball', { exact: true })).toHaveCount(0);
  await expect(spells.getByText('Heal', { exact: true })).toHaveCount(0);
  await spells.getByText('Show filters').click();
  await spells.getByPlaceholder('Search by title').fill('fo');
  await expect(spells.getByText('Thunderstrike', { exact: true })).toBeVisible();
  await spells.getByPlaceholder('Search by title').fill('force');
  await expect(spells.getByText('Thunderstrike', { exact: true })).toHaveCount(0);

  const learn = page.waitForRequest((r) => r.method() === 'POST' && r.url().includes('/spells.json'));
  await spells.getByRole('checkbox', { name: 'Learn Force Barrage' }).click({ force: true });
  expect((await learn).postDataJSON()).toEqual({
    spell_id: 'force-barrage',
    spell: { level: 1, kind: 'default', prepared_by: null },
  });
  await expect(page.getByText('Spell is learned')).toBeVisible();
  await expect(spells.getByRole('checkbox', { name: 'Forget Force Barrage' })).toBeChecked();
  await spells.getByRole('button', { name: 'Back to using spells' }).click();

  // Learned into the book, not yet prepared.
  await expect(rank1.getByText('There are no prepared spells')).toBeVisible();
  await spells.getByText('Prepare mode').click();
  await expect(rank1.getByText(/^Prepare slots \d+$/)).toBeVisible();
  const prepare = page.waitForRequest((r) => r.method() === 'PATCH' && r.url().includes('/spells/'));
  await rank1.getByRole('button', { name: 'Prepare one more Force Barrage at rank 1' }).click();
  expect((await prepare).postDataJSON()).toEqual({
    spell: { ready_to_use: true, level: 1, selected_count: 1 },
  });
  await expect(rank1.locator('.pf2-prepare-line[data-rank="1"] .dnd-step-value')).toHaveText('1');
  await spells.getByText('Prepare mode').click();

  // Casting: the usage mark is the prepared copy spent.
  const mark = rank1.getByRole('button', { name: 'Cast Force Barrage 1' });
  await expect(mark).toHaveAttribute('aria-pressed', 'false');

  // A refused change leaves the mark as it was and says why.
  await injectFault(request, {
    method: 'PATCH',
    path: '/frontend/pathfinder2/characters/{id}/spells/{spell}.json',
    mode: '422',
    times: 1,
  });
  await mark.click();
  await expect(page.getByText('Injected failure for testing')).toBeVisible();
  await expect(mark).toHaveAttribute('aria-pressed', 'false');

  const cast = page.waitForRequest((r) => r.method() === 'PATCH' && r.url().includes('/spells/'));
  await mark.click();
  expect((await cast).postDataJSON()).toEqual({ spell: { used_count: 1, level: 1 } });
  await expect(mark).toHaveAttribute('aria-pressed', 'true');
  await expect
    .poll(async () => (await characterSpells(request, token, character))[0]?.value['1'])
    .toEqual({ selected_count: 1, used_count: 1 });

  const rest = await request.post(`/frontend/pathfinder2/characters/${character.id}/rest.json${query}`, {
    headers: { Authorization: `Bearer ${token}` },
    data: {},
  });
  expect(rest.ok()).toBe(true);

  // What shows after the rest comes from the service: the copy is ready again.
  const again = await openSpells(page, 'Ezren');
  const restored = again.locator('.dnd-spell-level[data-level="1"]').getByRole('button', {
    name: 'Cast Force Barrage 1',
  });
  await expect(restored).toHaveAttribute('aria-pressed', 'false');
  expect((await characterSpells(request, token, character))[0]?.value['1']).toEqual({
    selected_count: 1,
    used_count: 0,
  });
});
