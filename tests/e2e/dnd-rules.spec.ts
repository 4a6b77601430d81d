import { dndCharacter, left, right } from './dnd-support';
import { giveItem } from './equipment-support';
import { expect, fetchRecord, openSheet, patchCharacter, test } from './sheet-support';

const fighter = { name: 'Vera', species: 'human', main_class: 'fighter', skip_guide: true };

test('dnd2024: chain mail ignores a Dexterity of 8 and shows Armor Class 16', async ({ page, request }) => {
  const { token, character } = await dndCharacter(page, request, 'dnd2024', fighter);
  await patchCharacter(request, token, character, {
    abilities: { str: 15, dex: 8, con: 14, int: 10, wis: 12, cha: 10 },
  });
  // One copy of the armour, worn (moved from the backpack onto the body).
  await giveItem(request, token, character, `${character.provider}-chain_mail`, {
    backpack: 0,
    equipment: 1,
  });
  await openSheet(page, 'Vera');
  const armorClass = right(page)
    .locator('.dnd-combat .stat', { hasText: 'Armor Class' })
    .locator('.stat-value');
  await expect(armorClass).toHaveText('16');
});

test('dnd2024: a long rest gives back every spent hit die', async ({ page, request }) => {
  const { token, character } = await dndCharacter(page, request, 'dnd2024', fighter);
  await patchCharacter(request, token, character, {
    classes: { fighter: 4 },
    subclasses: { fighter: 'champion' },
    spent_hit_dice: { '10': 4 },
  });
  await openSheet(page, 'Vera');
  const hitDice = left(page).locator('.dnd-proficiency');
  await expect(hitDice.getByText('D10 0/4')).toBeVisible();

  await right(page).getByRole('tab', { name: 'Rest' }).click();
  await right(page).locator('.dnd-rest').getByRole('button', { name: 'Long rest' }).click();
  await expect(page.getByText('Rest is finished')).toBeVisible();
  // dnd5 would give back half of the four.
  await expect(hitDice.getByText('D10 4/4')).toBeVisible();
  expect((await fetchRecord(request, token, character.id)).spent_hit_dice).toEqual({ '10': 0 });
});

test('dnd2024: class levels are saved only with a subclass at its level and at most 20 levels in all', async ({
  page,
  request,
}) => {
  const { token, character } = await dndCharacter(page, request, 'dnd2024', fighter);
  await patchCharacter(request, token, character, { classes: { fighter: 2 }, subclasses: { fighter: null } });
  await openSheet(page, 'Vera');
  await right(page).getByRole('tab', { name: 'Leveling' }).click();
  const levels = right(page).locator('.dnd-class-levels');
  const patches: string[] = [];
  page.on('request', (r) => {
    if (r.method() === 'PATCH') patches.push(r.url());
  });

  // Level 3 without a subclass: the client refuses and sends nothing.
  await levels.getByRole('button', { name: 'Fighter Level +' }).click();
  await levels.getByRole('button', { name: 'Save', exact: true }).click();
  await expect(page.getByText('You need to select subclasses for all classes')).toBeVisible();
  expect(patches).toEqual([]);

  // Past 20 levels in all: the service refuses and its message is shown.
  await patchCharacter(request, token, character, {
    classes: { fighter: 20 },
    subclasses: { fighter: 'champion' },
  });
  await openSheet(page, 'Vera');
  await right(page).getByRole('tab', { name: 'Leveling' }).click();
  await levels.locator('.dnd-other-class[data-class="wizard"]').getByText('Wizard').click();
  const refused = page.waitForResponse((r) => r.request().method() === 'PATCH');
  await levels.getByRole('button', { name: 'Save', exact: true }).click();
  expect((await refused).status()).toBe(422);
  await expect(page.getByText("The character's total level can't be above 20")).toBeVisible();
  expect((await fetchRecord(request, token, character.id)).classes).toEqual({ fighter: 20 });
});
