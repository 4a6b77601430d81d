import { dndCharacter, dwarfFighter, right } from './dnd-support';
import { expect, fetchRecord, openSheet, patchCharacter, test } from './sheet-support';

const features = [
  { id: 'darkvision', slug: 'darkvision', title: 'Darkvision', kind: 'static', origin: 'race' },
  {
    id: 'action-surge',
    slug: 'action_surge',
    title: 'Action Surge',
    kind: 'static',
    origin: 'class',
    limit: 2,
    used_count: 0,
    limit_refresh: 'short_rest',
  },
];

test('a counter change keeps the features filter the user chose, and a second payment keeps the coin unit', async ({
  page,
  request,
}) => {
  const { token, character } = await dndCharacter(page, request, 'dnd5', dwarfFighter);
  await patchCharacter(request, token, character, { features, money: 0 });
  await openSheet(page, 'Bruenor');

  const panel = right(page).locator('.features-panel');
  const classTab = panel.getByRole('tab', { name: 'Class' });
  await classTab.click();
  const surge = panel.locator('.feature[data-feature="action_surge"]');
  await surge.getByRole('button', { name: 'Spend one use' }).click();
  await expect(surge.locator('.feature-uses-count')).toHaveText('1');
  await expect(classTab).toHaveAttribute('aria-selected', 'true');
  await expect(panel.getByText('Darkvision')).toHaveCount(0);

  await right(page).getByRole('tab', { name: 'Equipment', exact: true }).click();
  const coins = right(page).locator('.coins');
  await coins.getByRole('button', { name: 'Change measure' }).click();
  await page.getByRole('option', { name: 'Gold' }).click();
  await coins.getByLabel('Amount').fill('2');
  const add = coins.getByRole('button', { name: 'Add money' });
  await add.click();
  await expect(coins.locator('[data-unit="gold"] .coins-value')).toHaveText('2');
  await add.click();
  await expect(coins.locator('[data-unit="gold"] .coins-value')).toHaveText('4');
  await expect(coins.getByRole('button', { name: 'Change measure' })).toContainText('Gold');
  expect((await fetchRecord(request, token, character.id)).money).toBe(400);
});

test('the characters list beside an open sheet leaves no element id twice', async ({ page, request }) => {
  await dndCharacter(page, request, 'dnd5', dwarfFighter);
  await openSheet(page, 'Bruenor');
  await expect(right(page).locator('.features-panel').getByRole('tab').first()).toBeVisible();
  const ids = await page.locator('[id]').evaluateAll((nodes) => nodes.map((node) => node.id));
  expect(ids).toContain('character-navigation');
  expect(ids.filter((id, index) => ids.indexOf(id) !== index)).toEqual([]);
});
