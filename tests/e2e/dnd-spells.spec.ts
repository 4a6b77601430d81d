import type { APIRequestContext, Page } from '@playwright/test';
import { loadHomebrew } from './characters-support';
import { dicePanel, dndCharacter, elfWizard, right } from './dnd-support';
import { type Character, expect, fetchRecord, openSheet, recordBotRequests, test } from './sheet-support';

/** A full update made behind the client's back, so the service recomputes the character. */
async function recomputed(
  request: APIRequestContext,
  token: string,
  character: Character,
  fields: Record<string, unknown>,
) {
  const response = await request.patch(
    `/frontend/${character.provider}/characters/${character.id}.json?platform=web&version=0.4.36`,
    { headers: { Authorization: `Bearer ${token}` }, data: { character: fields, only_head: false } },
  );
  expect(response.ok()).toBe(true);
}

async function openSpells(page: Page, name: string) {
  await openSheet(page, name);
  await right(page).getByRole('tab', { name: 'Spells' }).click();
  return right(page).locator('.dnd-spells');
}

test('dnd5: a spell is learned for the class, prepared, and a spent slot outlives a reload', async ({
  page,
  request,
}) => {
  const { token, character } = await dndCharacter(page, request, 'dnd5', {
    name: 'Elminster',
    race: 'human',
    main_class: 'wizard',
    skip_guide: true,
  });
  const spells = await openSpells(page, 'Elminster');
  const firstLevel = spells.locator('.dnd-spell-level[data-level="1"]');
  await expect(firstLevel.getByRole('heading', { name: '1 level' })).toBeVisible();

  await spells.getByRole('button', { name: 'Learning spells' }).click();
  const learn = page.waitForRequest((r) => r.method() === 'POST' && r.url().includes('/spells.json'));
  await spells.getByRole('button', { name: 'Learn Magic Missile' }).click();
  expect((await learn).postDataJSON()).toEqual({
    spell_id: 'magic_missile',
    target_spell_class: 'wizard',
    spell_ability: null,
  });
  await expect(spells.getByRole('button', { name: 'Forget Magic Missile' })).toBeVisible();
  await spells.getByRole('button', { name: 'Back', exact: true }).click();

  // A new levelled spell starts unprepared, so "Only prepared" hides it until it is prepared.
  await expect(firstLevel.getByText('Magic Missile')).toHaveCount(0);
  await spells.getByText('Only prepared').click();
  await expect(firstLevel.locator('tr[data-spell="magic_missile"]')).toHaveClass(/dimmed/);
  const prepare = page.waitForRequest((r) => r.method() === 'PATCH' && r.url().includes('/spells/'));
  await firstLevel.getByRole('button', { name: 'Prepare Magic Missile' }).click();
  expect((await prepare).postDataJSON()).toEqual({ ready_to_use: true });
  await expect(firstLevel.getByRole('button', { name: 'Unprepare Magic Missile' })).toBeVisible();
  await spells.getByText('Only prepared').click();
  await expect(firstLevel.locator('tr[data-spell="magic_missile"]')).not.toHaveClass(/dimmed/);

  const slots = firstLevel.locator('.dnd-marks .dnd-mark');
  await expect(slots).toHaveCount(2);
  const spend = page.waitForRequest((r) => r.method() === 'PATCH' && r.url().includes('/characters/'));
  await slots.nth(1).click();
  expect((await spend).postDataJSON()).toEqual({
    character: { spent_spell_slots: { '1': 1 } },
    only_head: true,
  });
  await expect(slots.nth(0)).toHaveAttribute('aria-pressed', 'true');
  await expect(slots.nth(1)).toHaveAttribute('aria-pressed', 'false');
  await expect
    .poll(async () => (await fetchRecord(request, token, character.id)).spent_spell_slots)
    .toEqual({
      '1': 1,
    });

  // A fresh start of the client: what shows now came from the service.
  await openSpells(page, 'Elminster');
  await expect(slots.nth(0)).toHaveAttribute('aria-pressed', 'true');
  await expect(slots.nth(1)).toHaveAttribute('aria-pressed', 'false');
  await expect(firstLevel.getByRole('button', { name: 'Unprepare Magic Missile' })).toBeVisible();

  // Freeing the slot sends the count one lower.
  const free = page.waitForRequest((r) => r.method() === 'PATCH' && r.url().includes('/characters/'));
  await slots.nth(0).click();
  expect((await free).postDataJSON()).toEqual({
    character: { spent_spell_slots: { '1': 0 } },
    only_head: true,
  });
  await expect(slots.nth(0)).toHaveAttribute('aria-pressed', 'false');
});

test('dnd2024: a cantrip learned at level 11 rolls three damage dice and says so in its description', async ({
  page,
  request,
}) => {
  const { token, character } = await dndCharacter(page, request, 'dnd2024', elfWizard);
  await recomputed(request, token, character, { classes: { wizard: 11 }, subclasses: { wizard: 'evoker' } });
  expect((await fetchRecord(request, token, character.id)).level).toBe(11);
  const sent = recordBotRequests(page);
  const spells = await openSpells(page, 'Lia');

  await spells.getByRole('button', { name: 'Learning spells' }).click();
  const learn = page.waitForRequest((r) => r.method() === 'POST' && r.url().includes('/spells.json'));
  await spells.getByRole('checkbox', { name: 'Learn Fire Bolt' }).click({ force: true });
  expect((await learn).postDataJSON()).toEqual({
    spell_id: 'fire_bolt',
    target_spell_class: 'wizard',
    spell_ability: null,
  });
  await expect(spells.getByRole('checkbox', { name: 'Forget Fire Bolt' })).toBeChecked();
  await spells.getByRole('button', { name: 'Back', exact: true }).click();

  // A cantrip is ready at once, so it shows with "Only prepared" on.
  const fireBolt = spells.locator('.dnd-spell-level[data-level="0"] .dnd-spell[data-spell="fire_bolt"]');
  await expect(fireBolt.locator('[data-attr="damage"]')).toContainText('3d10');

  await fireBolt.locator('.dnd-expand').click();
  await expect(fireBolt.locator('.dnd-spell-description')).toContainText(
    'The damage increases by 1 dice when you reach levels 5, 11 and 17.',
  );

  const record = await fetchRecord(request, token, character.id);
  const attack = (record.spell_classes as { wizard: { attack_bonus: number } }).wizard.attack_bonus;
  expect(attack).toBeGreaterThan(0);
  await fireBolt.locator('.dnd-die').click();
  await expect(dicePanel(page).getByRole('heading', { name: 'Fire Bolt', exact: true })).toBeVisible();
  await expect(dicePanel(page).getByRole('heading', { name: 'Damage, Fire Bolt' })).toBeVisible();
  await dicePanel(page).getByRole('button', { name: 'Roll', exact: true }).click();
  await expect.poll(() => sent.length).toBe(1);
  expect(sent[0]).toEqual([`/check attack "Fire Bolt" --bonus ${attack}`, '/roll d10 d10 d10']);
});

test('dnd2024: a homebrew spell of the user is listed beside the catalogue, learned and described', async ({
  page,
  request,
  service,
}) => {
  const { username } = await dndCharacter(page, request, 'dnd2024', elfWizard);
  loadHomebrew(service.dataDir, username, {
    dnd2024: {
      spells: {
        ember_lash: {
          name: { en: 'Ember Lash', ru: 'Огненная плеть', es: 'Látigo de ascuas' },
          level: 1,
          classes: ['wizard'],
          time: 'A',
          range: '30,ft',
          hit: true,
          effects: ['damage,fire,2d6'],
          description: { en: 'A whip of **embers** <img src=x onerror="window.__pwned=1">' },
        },
      },
    },
  });
  const spells = await openSpells(page, 'Lia');
  await spells.getByRole('button', { name: 'Learning spells' }).click();
  const learn = page.waitForRequest((r) => r.method() === 'POST' && r.url().includes('/spells.json'));
  await spells.getByRole('checkbox', { name: 'Learn Ember Lash' }).click({ force: true });
  expect((await learn).postDataJSON()).toMatchObject({
    spell_id: 'homebrew-ember_lash',
    target_spell_class: 'wizard',
  });
  await expect(spells.getByRole('checkbox', { name: 'Forget Ember Lash' })).toBeChecked();
  await spells.getByRole('button', { name: 'Back', exact: true }).click();

  await spells.getByText('Only prepared').click();
  const lash = spells.locator(
    `.dnd-spell-level[data-level="1"] .dnd-spell[data-spell="homebrew-ember_lash"]`,
  );
  await expect(lash).toContainText('Ember Lash');
  await lash.locator('.dnd-expand').click();
  await expect(lash.locator('.dnd-spell-description strong')).toHaveText('embers');
  expect(await page.evaluate(() => (window as { __pwned?: number }).__pwned)).toBeUndefined();
});
