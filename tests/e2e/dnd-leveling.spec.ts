import type { Page } from '@playwright/test';
import { dndCharacter, dwarfFighter, elfWizard, left, right } from './dnd-support';
import { expect, fetchRecord, openSheet, patchCharacter, test } from './sheet-support';

async function openTab(page: Page, name: string, tab: string) {
  await openSheet(page, name);
  await right(page).getByRole('tab', { name: tab }).click();
}

test('dnd5: a level up raises the main class, picks its subclass and drops a second class', async ({
  page,
  request,
}) => {
  const { token, character } = await dndCharacter(page, request, 'dnd5', dwarfFighter);
  await patchCharacter(request, token, character, {
    classes: { fighter: 1, rogue: 2 },
    subclasses: { fighter: null, rogue: 'thief' },
  });
  await openTab(page, 'Bruenor', 'Leveling');
  const levels = right(page).locator('.dnd-class-levels');
  // The D&D 5 class table, and no feats: they belong to D&D 2024.
  await expect(levels.locator('.dnd-other-class[data-class="rogue"]')).toContainText('Rogue - Thief');
  await expect(levels.getByRole('button', { name: /Feats/ })).toHaveCount(0);

  await levels.getByRole('button', { name: 'Fighter Level +' }).click();
  await levels.getByRole('button', { name: 'Fighter Level +' }).click();
  await levels
    .locator('.dnd-main-class')
    .getByRole('button', { name: /Subclass/ })
    .click();
  await page.getByRole('option', { name: 'Battle master' }).click();
  await levels.locator('.dnd-other-class[data-class="rogue"]').getByText('Rogue - Thief').click();
  await expect(levels.getByRole('button', { name: 'Rogue Level +' })).toHaveCount(0);

  const update = page.waitForRequest((r) => r.method() === 'PATCH');
  await levels.getByRole('button', { name: 'Save', exact: true }).click();
  expect((await update).postDataJSON()).toEqual({
    character: { classes: { fighter: 3 }, subclasses: { fighter: 'battle_master' } },
    only_head: true,
  });
  await expect(page.getByText('Character is updated')).toBeVisible();
  await expect(levels.locator('.dnd-main-class').getByRole('heading')).toHaveText('Fighter - Battle master');

  const record = await fetchRecord(request, token, character.id);
  expect(record.classes).toEqual({ fighter: 3 });
  expect(record.subclasses).toEqual({ fighter: 'battle_master' });
});

test('dnd2024: feats are chosen while available, then as additional ones, counted per feat', async ({
  page,
  request,
}) => {
  const { token, character } = await dndCharacter(page, request, 'dnd2024', elfWizard);
  const available = (await fetchRecord(request, token, character.id)).available_talents as number;
  expect(available).toBe(1);
  await openTab(page, 'Lia', 'Leveling');
  const feats = right(page).locator('.dnd-class-levels .collapsible');
  await feats.getByRole('button', { name: /Feats/ }).click();
  await expect(feats.getByText('Available feats 1')).toBeVisible();
  await expect(feats.locator('.dnd-selected-feat')).toHaveCount(0);

  const choose = async (select: string, option: string) => {
    await feats.getByRole('button', { name: new RegExp(select) }).click();
    await page.getByRole('textbox', { name: /Type for filtering/ }).fill(option.split(' (')[0] ?? option);
    await page.getByRole('option', { name: option }).click();
    const sent = page.waitForRequest((r) => r.method() === 'POST' && r.url().includes('/talents.json'));
    await feats.getByRole('button', { name: 'Save', exact: true }).click();
    return (await sent).postDataJSON();
  };

  expect(await choose('Select new feat', 'Alert (Origin)')).toEqual({
    talent_id: 'alert',
    additional: false,
  });
  await expect(feats.getByText('Available feats 0')).toBeVisible();
  await expect(feats.locator('.dnd-selected-feat')).toHaveText(['Alert']);

  // None left: the choice becomes an additional feat, and a feat taken once is offered no more.
  await feats.getByRole('button', { name: /Select additional feat \(if you need\)/ }).click();
  await expect(page.getByRole('option', { name: 'Magic Initiate (Origin)' })).toBeVisible();
  await expect(page.getByRole('option', { name: 'Alert (Origin)' })).toHaveCount(0);
  await feats.getByRole('button', { name: /Select additional feat/ }).click();
  expect(await choose('Select additional feat', 'Magic Initiate (Origin)')).toEqual({
    talent_id: 'magic_initiate',
    additional: true,
  });
  await expect(feats.locator('.dnd-selected-feat')).toHaveText(['Alert', 'Magic Initiate']);
  expect(await choose('Select additional feat', 'Magic Initiate (Origin)')).toEqual({
    talent_id: 'magic_initiate',
    additional: true,
  });
  await expect(feats.locator('.dnd-selected-feat')).toHaveText(['Alert', 'Magic Initiate - 2']);
  await expect(feats.getByText('Available feats 0')).toBeVisible();

  const record = await fetchRecord(request, token, character.id);
  expect(record.selected_talents).toEqual({ alert: 1, magic_initiate: 2 });
  expect(record.selected_additional_talents).toBe(2);
});

test('dnd2024: crafting with a known tool prices the amount, refuses what the purse cannot pay, then makes the items', async ({
  page,
  request,
}) => {
  const { token, character } = await dndCharacter(page, request, 'dnd2024', {
    name: 'Dagna',
    species: 'dwarf',
    main_class: 'fighter',
    skip_guide: true,
  });
  await patchCharacter(request, token, character, { tools: ['smiths_tools'], money: 1000 });
  await openTab(page, 'Dagna', 'Craft');
  const craft = right(page).locator('.dnd-craft');

  await craft.getByRole('button', { name: /Select tool for crafting/ }).click();
  await page.getByRole('option', { name: "Smith's tools" }).click();
  await craft.getByRole('button', { name: /Select item for crafting/ }).click();
  await page.getByRole('option', { name: 'Iron spikes (10)' }).click();
  const amount = craft.getByLabel('Items amount');
  const price = craft.getByLabel('Price (copper)');
  await expect(amount).toHaveValue('1');
  await expect(price).toHaveValue('50');
  await amount.fill('3');
  await expect(price).toHaveValue('150');
  await expect(craft.getByText('Craft time (work days) - 1.5')).toBeVisible();

  await price.fill('5000');
  await craft.getByRole('button', { name: 'Craft', exact: true }).click();
  await expect(page.getByText('Not enough money')).toBeVisible();
  expect((await fetchRecord(request, token, character.id)).money).toBe(1000);

  await price.fill('150');
  const sent = page.waitForRequest((r) => r.method() === 'POST' && r.url().includes('/craft.json'));
  await craft.getByRole('button', { name: 'Craft', exact: true }).click();
  expect((await sent).postDataJSON()).toEqual({ item_id: 'iron_spikes', amount: 3, price: 150 });
  await expect(page.getByText('Items are crafted')).toBeVisible();
  expect((await fetchRecord(request, token, character.id)).money).toBe(850);

  await right(page).getByRole('tab', { name: 'Equipment' }).click();
  await expect(right(page).getByText('Iron spikes (10)')).toBeVisible();
});

test('dnd5: a level up saved on the leveling tab reaches the numbers the service derives from it', async ({
  page,
  request,
}) => {
  await dndCharacter(page, request, 'dnd5', dwarfFighter);
  await openTab(page, 'Bruenor', 'Leveling');
  const levels = right(page).locator('.dnd-class-levels');
  await expect(left(page).locator('.dnd-proficiency').getByText('D10 1/1')).toBeVisible();
  await levels.getByRole('button', { name: 'Fighter Level +' }).click();
  await levels.getByRole('button', { name: 'Fighter Level +' }).click();
  await levels
    .locator('.dnd-main-class')
    .getByRole('button', { name: /Subclass/ })
    .click();
  await page.getByRole('option', { name: 'Champion' }).click();
  await levels.getByRole('button', { name: 'Save', exact: true }).click();
  await expect(page.getByText('Character is updated')).toBeVisible();
  await expect(left(page).locator('.dnd-proficiency').getByText('D10 3/3')).toBeVisible({ timeout: 3000 });
});
