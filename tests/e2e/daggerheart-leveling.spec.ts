import type { APIRequestContext, Locator, Page } from '@playwright/test';
import { right, wide } from './dnd-support';
import {
  type Character,
  createCharacter,
  expect,
  fetchRecord,
  openSheet,
  signedIn,
  test,
} from './sheet-support';

const query = '?platform=web&version=0.4.36';

const guardian = {
  name: 'Brannoc',
  heritage: 'dwarf',
  community: 'ridgeborne',
  main_class: 'guardian',
  subclass: 'stalwart',
  skip_guide: true,
};

async function openLeveling(page: Page, name: string) {
  await openSheet(page, name);
  await right(page).getByRole('tab', { name: 'Leveling', exact: true }).click();
  return right(page).locator('.dh-leveling');
}

/** A Full update made behind the client's back: the service recomputes the record. */
async function fullUpdate(
  request: APIRequestContext,
  token: string,
  character: Character,
  fields: Record<string, unknown>,
) {
  const response = await request.patch(`/frontend/daggerheart/characters/${character.id}.json${query}`, {
    headers: { Authorization: `Bearer ${token}` },
    data: { character: fields, only_head: false },
  });
  expect(response.ok()).toBe(true);
}

const box = (block: Locator, label: string, n: number) =>
  block.getByRole('button', { name: `${label} ${n}`, exact: true });

async function choose(page: Page, block: Locator, label: string, option: string) {
  await block.getByRole('button', { name: new RegExp(`^${label}`) }).click();
  await page.getByRole('option', { name: option, exact: true }).click();
}

async function save(page: Page, block: Locator) {
  const reply = page.waitForResponse((r) => r.request().method() === 'PATCH');
  await block.getByRole('button', { name: 'Save', exact: true }).click();
  return (await reply).ok();
}

test('daggerheart: leveling to 4 with slots marked, raised traits, and the refusals of the service and of level 4', async ({
  page,
  request,
}) => {
  // Each level and save is a round trip of its own.
  test.setTimeout(90_000);
  await page.setViewportSize(wide);
  const { token } = await signedIn(page, request);
  const character = await createCharacter(request, token, 'daggerheart', guardian);
  const agility = () => page.getByRole('button', { name: /^Trait, Agility [+-]\d+$/ });
  const block = await openLeveling(page, 'Brannoc');

  // Level 1 offers no boxes yet.
  await expect(block.locator('.dh-level-value')).toHaveText('Current level - 1');
  await expect(block.locator('.dh-option')).toHaveCount(0);
  await block.getByRole('button', { name: 'Level up' }).click();
  await expect(block.locator('.dh-level-value')).toHaveText('Current level - 2');
  await expect(block.locator('.dh-slots')).toHaveText('Available level up slots - 2');

  await box(block, '+1 bonus to two character traits', 1).click();
  await box(block, 'Additional Hit Point slots', 1).click();
  await expect(block.locator('.dh-slots')).toHaveText('Available level up slots - 0');
  expect(await save(page, block)).toBe(true);
  await expect(page.getByText('Character is updated')).toBeVisible();

  // The saved trait box opens the choice; three traits for one box is more than the service allows.
  const before = (await fetchRecord(request, token, character.id)) as Record<string, Record<string, number>>;
  const agilityBefore = before.modified_traits?.agi ?? 0;
  await expect(agility()).toHaveText(/[+-]\d+/);
  await choose(page, block, 'Select traits for this tier', 'Agility');
  await page.getByRole('option', { name: 'Strength', exact: true }).click();
  await page.getByRole('option', { name: 'Finesse', exact: true }).click();
  await page.keyboard.press('Escape');
  expect(await save(page, block)).toBe(false);
  await expect(
    page.locator('.notice-alert').filter({ hasText: 'two for each marked trait box' }),
  ).toBeVisible();
  // The working copy stays: one trait is taken out and the rest saved.
  await block.getByRole('button', { name: /^Select traits for this tier/ }).click();
  await page.getByRole('option', { name: 'Finesse', exact: true }).click();
  await page.keyboard.press('Escape');
  expect(await save(page, block)).toBe(true);
  const raised = (await fetchRecord(request, token, character.id)) as Record<string, Record<string, unknown>>;
  expect(raised.leveling?.selected_traits).toEqual({ '2': ['agi', 'str'] });
  expect(raised.modified_traits?.agi).toBe(agilityBefore + 1);
  await expect(agility()).toHaveText(new RegExp(`^\\+?${agilityBefore + 1}$`));

  // Levels 2 and 3 may be left with slots unspent.
  await block.getByRole('button', { name: 'Level up' }).click();
  await expect(block.locator('.dh-level-value')).toHaveText('Current level - 3');
  await block.getByRole('button', { name: 'Level up' }).click();
  await expect(block.locator('.dh-level-value')).toHaveText('Current level - 4');
  await expect(block.locator('.dh-slots')).toHaveText('Available level up slots - 4');

  await block.getByRole('button', { name: 'Level up' }).click();
  await expect(
    page.locator('.notice-alert').filter({ hasText: 'Mark all level up slots before leveling' }),
  ).toBeVisible();
  await expect(block.locator('.dh-level-value')).toHaveText('Current level - 4');
  expect((await fetchRecord(request, token, character.id)).level).toBe(4);

  await box(block, '+1 bonus to two character traits', 2).click();
  await box(block, 'Additional Stress slots', 1).click();
  await box(block, '+1 bonus to Evasion', 1).click();
  await box(block, '+1 bonus to two Experiences', 1).click();
  await expect(block.locator('.dh-slots')).toHaveText('Available level up slots - 0');
  expect(await save(page, block)).toBe(true);
  await block.getByRole('button', { name: 'Level up' }).click();
  await expect(block.locator('.dh-level-value')).toHaveText('Current level - 5');
  const stored = (await fetchRecord(request, token, character.id)) as Record<string, unknown>;
  expect(stored.level).toBe(5);
  expect(stored.leveling).toMatchObject({
    traits: { '2': 2 },
    health: 1,
    stress: 1,
    evasion: 1,
    experience: 1,
  });
});

test('daggerheart: a second class at level 5 brings its subclass and domain, and its box stays', async ({
  page,
  request,
}) => {
  // Each level and save is a round trip of its own.
  test.setTimeout(90_000);
  await page.setViewportSize(wide);
  const { token } = await signedIn(page, request);
  const character = await createCharacter(request, token, 'daggerheart', { ...guardian, name: 'Isolde' });
  await fullUpdate(request, token, character, { level: 5 });
  const block = await openLeveling(page, 'Isolde');

  const late = block.locator('.dh-option');
  await expect(late).toHaveCount(9);
  await box(block, 'Choose additional class', 1).click();
  // The class took the only late box a subclass upgrade could have had.
  await expect(block.locator('.dh-option[data-option="subclass"]')).toHaveCount(0);
  await expect(block.locator('.dh-slots')).toHaveText('Available level up slots - 6');
  expect(await save(page, block)).toBe(true);

  // Until the class is chosen, the box may still be cleared.
  await expect(box(block, 'Choose additional class', 1)).toBeEnabled();
  await choose(page, block, 'Select class for multiclassing', 'Wizard');
  await choose(page, block, 'Select subclass for new class', 'School of War');
  await choose(page, block, 'Select domain from new class', 'Codex');
  await expect(block.getByText('Saving multiclass selection is not revertable, be careful!')).toBeVisible();
  expect(await save(page, block)).toBe(true);

  const stored = (await fetchRecord(request, token, character.id)) as Record<string, unknown>;
  expect(stored.classes).toEqual({ guardian: 4, wizard: 1 });
  expect(stored.subclasses).toEqual({ guardian: 'stalwart', wizard: 'school_of_war' });
  expect(stored.subclasses_mastery).toEqual({ stalwart: 1, school_of_war: 1 });
  expect(stored.domains).toEqual({ wizard: 'codex' });
  expect(stored.selected_domains).toContain('codex');
  await expect(block.getByText('Select class for multiclassing')).toHaveCount(0);
  await expect(box(block, 'Choose additional class', 1)).toBeDisabled();
  await expect(box(block, 'Choose additional class', 1)).toHaveAttribute('aria-pressed', 'true');

  // The new class's domain joins the ones the character draws cards from.
  await right(page).getByRole('tab', { name: 'Domains', exact: true }).click();
  await right(page).getByRole('button', { name: 'Add domain cards' }).click();
  await expect(right(page).locator('.dh-domain-panel .collapsible-title')).toHaveText([
    'Blade',
    'Valor',
    'Codex',
  ]);
});

test('daggerheart: a subclass upgrade raises the mastery once and its box stays', async ({
  page,
  request,
}) => {
  await page.setViewportSize(wide);
  const { token } = await signedIn(page, request);
  const character = await createCharacter(request, token, 'daggerheart', { ...guardian, name: 'Maren' });
  await fullUpdate(request, token, character, { level: 5, leveling: { subclass: 1 } });
  const block = await openLeveling(page, 'Maren');

  await expect(box(block, 'Upgrade subclass', 1)).toBeEnabled();
  await choose(page, block, 'Select class for upgrade subclass mastery', 'Guardian');
  await expect(block.getByText('Saving subclass upgrade is not revertable, be careful!')).toBeVisible();
  expect(await save(page, block)).toBe(true);

  expect((await fetchRecord(request, token, character.id)).subclasses_mastery).toEqual({ stalwart: 2 });
  await expect(block.getByText('Select class for upgrade subclass mastery')).toHaveCount(0);
  await expect(box(block, 'Upgrade subclass', 1)).toBeDisabled();
  // The class box shares the late box the upgrade took.
  await expect(block.locator('.dh-option[data-option="multiclass"]')).toHaveCount(0);
});
