import { dndCharacter, dwarfFighter } from './dnd-support';
import { expect, fetchRecord, openSheet, patchCharacter, test } from './sheet-support';

test('damage eats temporary hit points first and healing brings them back', async ({ page, request }) => {
  const { token, character } = await dndCharacter(page, request, 'dnd2024', {
    name: 'Lia',
    species: 'human',
    main_class: 'fighter',
    skip_guide: true,
  });
  await patchCharacter(request, token, character, { health: { current: 10, max: 10, temp: 0 } });
  await openSheet(page, 'Lia');
  const combat = page.locator('.sheet-right .dnd-combat');

  await combat.getByRole('button', { name: /^Health 10 Max health 10/ }).click();
  const dialog = page.getByRole('dialog', { name: 'Health' });
  await dialog.getByLabel('Temp health').fill('3');
  await dialog.getByRole('button', { name: 'Save' }).click();
  await expect(dialog).toHaveCount(0);

  await combat.getByPlaceholder('Amount').fill('5');
  await combat.getByRole('button', { name: 'Damage', exact: true }).click();
  await expect(combat.getByRole('button', { name: 'Health 8 Max health 10 Temp health 0' })).toBeVisible();
  await combat.getByRole('button', { name: 'Heal', exact: true }).click();
  await expect(combat.getByRole('button', { name: 'Health 10 Max health 10 Temp health 0' })).toBeVisible();
  expect((await fetchRecord(request, token, character.id)).health).toEqual({ current: 10, max: 10, temp: 0 });
});

test('a short rest spends the chosen hit dice', async ({ page, request }) => {
  const { token, character } = await dndCharacter(page, request, 'dnd5', dwarfFighter);
  // A second fighter level gives the second d10 hit die.
  await patchCharacter(request, token, character, { classes: { fighter: 2 }, spent_hit_dice: {} });
  await openSheet(page, 'Bruenor');
  await page.locator('.sheet-right').getByRole('tab', { name: 'Rest' }).click();
  const rest = page.locator('.sheet-right .dnd-rest');
  await rest.getByRole('button', { name: 'd10: 0' }).click();
  const sent = page.waitForRequest((r) => r.url().includes('/rest.json'));
  await rest.getByRole('button', { name: 'Short rest' }).click();
  expect((await sent).postDataJSON()).toEqual({
    value: 'short_rest',
    options: { d6: 0, d8: 0, d10: 1, d12: 0 },
    make_rolls: false,
  });
  await expect(page.getByText('Rest is finished')).toBeVisible();
  await expect(rest.getByRole('button', { name: 'd10: 0' })).toBeVisible();
  expect((await fetchRecord(request, token, character.id)).spent_hit_dice).toEqual({ '10': 1 });
});

test('dnd5: damage through zero hit points fails death saves, healing clears them, and no exhaustion shows', async ({
  page,
  request,
}) => {
  const { token, character } = await dndCharacter(page, request, 'dnd5', dwarfFighter);
  await patchCharacter(request, token, character, { health: { current: 6, max: 10, temp: 0 } });
  await openSheet(page, 'Bruenor');
  const combat = page.locator('.sheet-right .dnd-combat');
  const failures = page.locator('.sheet-right .dnd-death-saves [data-death="failure"] .dnd-mark.checked');
  await expect(combat.getByRole('button', { name: 'Health 6 Max health 10 Temp health 0' })).toBeVisible();
  await expect(combat.locator('.dnd-exhaustion')).toHaveCount(0);

  const hit = async (button: 'Damage' | 'Heal', amount: string) => {
    await combat.getByPlaceholder('Amount').fill(amount);
    const sent = page.waitForRequest((r) => r.url().includes('/health.json'));
    await combat.getByRole('button', { name: button, exact: true }).click();
    const health = await sent;
    // Both editions use the dnd5 address of the health endpoint.
    expect(new URL(health.url()).pathname).toBe(`/frontend/dnd5/characters/${character.id}/health.json`);
    return health.postDataJSON();
  };

  expect(await hit('Damage', '0')).toEqual({ value: 0, only: 'health,death_saving_throws' });
  expect(await hit('Damage', '8')).toEqual({ value: -8, only: 'health,death_saving_throws' });
  await expect(combat.getByRole('button', { name: 'Health 0 Max health 10 Temp health 0' })).toBeVisible();
  await expect(failures).toHaveCount(0);
  await hit('Damage', '3');
  await expect(failures).toHaveCount(1);

  expect(await hit('Heal', '4')).toEqual({ value: 4, only: 'health,death_saving_throws' });
  await expect(combat.getByRole('button', { name: 'Health 4 Max health 10 Temp health 0' })).toBeVisible();
  await expect(failures).toHaveCount(0);
  const record = await fetchRecord(request, token, character.id);
  expect(record.health).toEqual({ current: 4, max: 10, temp: 0 });
  expect(record.death_saving_throws).toEqual({ success: 0, failure: 0 });
});
