import type { APIRequestContext, Page } from '@playwright/test';
import { dicePanel, left, right, wide } from './dnd-support';
import {
  createCharacter,
  expect,
  fetchRecord,
  injectFault,
  openSheet,
  patchCharacter,
  recordBotRequests,
  signedIn,
  test,
} from './sheet-support';

const cleric = { name: 'Kyra', race: 'human', main_class: 'cleric', main_ability: 'wis' };

async function pathfinderCharacter(page: Page, request: APIRequestContext, fields: Record<string, unknown>) {
  await page.setViewportSize(wide);
  const { token } = await signedIn(page, request);
  const character = await createCharacter(request, token, 'pathfinder2', fields);
  return { token, character };
}

const stat = (scope: ReturnType<Page['locator']>, title: string) =>
  scope
    .locator('.stat')
    .filter({ has: scope.page().locator('.stat-title', { hasText: new RegExp(`^${title}$`) }) })
    .locator('.stat-value');

test('a new character walks the guide: the abilities save, then the skills save finishes it', async ({
  page,
  request,
}) => {
  const { token, character } = await pathfinderCharacter(page, request, cleric);
  await openSheet(page, 'Kyra');
  const abilities = left(page).locator('.pf2-abilities');
  const skills = left(page).locator('.pf2-skills');

  // Step 1: the abilities are open for editing by themselves, the boosts still to give listed.
  await expect(left(page).getByText(/Distribute the ability boosts/)).toBeVisible();
  await expect(abilities.getByText('You can improve your abilities:')).toBeVisible();
  await abilities.getByRole('button', { name: 'Strength +' }).click();
  await abilities.getByRole('button', { name: 'Dexterity +' }).click();
  await abilities.getByRole('button', { name: 'Dexterity −' }).click();
  await abilities.getByRole('button', { name: 'Constitution +' }).click();
  const scores = page.waitForRequest((r) => r.method() === 'PATCH');
  await abilities.getByRole('button', { name: 'Save' }).click();
  expect((await scores).postDataJSON().character).toEqual({
    abilities: { str: 12, dex: 10, con: 12, int: 10, wis: 12, cha: 10 },
  });
  await expect(abilities.getByRole('button', { name: 'Strength +1' })).toBeVisible();

  // Step 2: the service moved the guide on; the skills open for editing with the level's cap.
  await expect(left(page).getByText(/Choose the skills your character is trained in/)).toBeVisible();
  await expect(skills.getByText('Maximum skill level for character: 1')).toBeVisible();
  await skills.getByRole('button', { name: 'Athletics +' }).click();
  await skills.getByRole('button', { name: 'Save' }).click();
  await expect(skills.getByRole('button', { name: 'Athletics +4' })).toBeVisible();
  await expect(left(page).getByRole('note', { name: 'Guide' })).toHaveCount(0);
  const record = await fetchRecord(request, token, character.id);
  expect(record.guide_step).toBeNull();
  expect(record.selected_skills).toEqual({ religion: 1, athletics: 1 });
});

test('scores, saving throws and skills are edited, and their dice send checks', async ({ page, request }) => {
  const { token, character } = await pathfinderCharacter(page, request, { ...cleric, skip_guide: true });
  const sent = recordBotRequests(page);
  await openSheet(page, 'Kyra');
  const abilities = left(page).locator('.pf2-abilities');

  await abilities.getByRole('button', { name: 'Edit' }).click();
  await abilities.getByRole('button', { name: 'Wisdom +' }).click();
  await abilities.getByRole('button', { name: 'Charisma +' }).click();
  await abilities.getByRole('button', { name: 'Charisma −' }).click();
  await abilities.getByRole('button', { name: 'Intelligence −' }).click();
  await expect(abilities.locator('[data-ability="wis"] [data-preview]')).toHaveText('+2');
  await abilities.getByRole('button', { name: 'Save' }).click();
  await expect(abilities.getByRole('button', { name: 'Wisdom +2' })).toBeVisible();
  await expect(abilities.getByRole('button', { name: 'Intelligence -1' })).toBeVisible();
  await abilities.getByRole('button', { name: 'Wisdom +2' }).click();
  await expect(dicePanel(page).getByText('Wisdom')).toBeVisible();
  await dicePanel(page).getByRole('button', { name: 'Roll', exact: true }).click();
  await expect.poll(() => sent.length).toBe(1);
  expect(sent[0]?.[0]).toBe('/check attr wis --bonus 2');

  // Will from trained to legendary and round to untrained, then back up to expert.
  const saves = left(page).locator('.pf2-saving-throws');
  await saves.getByRole('button', { name: 'Edit' }).click();
  for (const rank of [2, 3, 4, 0]) await saves.getByRole('button', { name: `Will ${rank}` }).click();
  await saves.getByRole('button', { name: 'Will 1' }).click();
  await saves.getByRole('button', { name: 'Save' }).click();
  await expect(saves.getByRole('button', { name: 'Will +7' })).toBeVisible();
  expect((await fetchRecord(request, token, character.id)).saving_throws).toMatchObject({ will: 2 });
  await saves.getByRole('button', { name: 'Will +7' }).click();
  await dicePanel(page).getByRole('button', { name: 'Roll', exact: true }).click();
  await expect.poll(() => sent.length).toBe(2);
  expect(sent[1]?.[0]).toBe('/check save will --bonus 7');

  // A trained lore and an untrained one; names are shown as typed, markup included.
  const skills = left(page).locator('.pf2-skills');
  await skills.getByRole('button', { name: 'Edit' }).click();
  await skills.getByRole('textbox', { name: 'New lore' }).fill('<b>Sailing</b> Lore');
  await skills.getByRole('button', { name: 'Add skill' }).click();
  await skills.getByRole('textbox', { name: 'New lore' }).fill('Tavern Lore');
  await skills.getByRole('button', { name: 'Add skill' }).click();
  await skills.getByRole('button', { name: '<b>Sailing</b> Lore +' }).click();
  await skills.getByRole('button', { name: 'Save' }).click();
  await expect(skills.getByRole('button', { name: '<b>Sailing</b> Lore +2' })).toBeVisible();
  await expect(skills.locator('b')).toHaveCount(0);
  const record = await fetchRecord(request, token, character.id);
  expect(Object.values(record.lores as Record<string, string>).sort()).toEqual([
    '<b>Sailing</b> Lore',
    'Tavern Lore',
  ]);
  expect(Object.keys(record.selected_skills as object)).toHaveLength(2);

  await skills.getByRole('button', { name: 'Religion +5' }).click();
  await dicePanel(page).getByRole('button', { name: 'Roll', exact: true }).click();
  await expect.poll(() => sent.length).toBe(3);
  expect(sent[2]?.[0]).toBe('/check skill "religion" --bonus 5');
});

test('damage, healing, dying marks and damage impacts are stored', async ({ page, request }) => {
  const { token, character } = await pathfinderCharacter(page, request, { ...cleric, skip_guide: true });
  await openSheet(page, 'Kyra');
  const health = right(page).locator('.pf2-health-block');
  await expect(stat(right(page), 'Class DC')).toHaveText('14');
  await expect(stat(health, 'Health')).toHaveText('16');

  await health.getByRole('button', { name: 'Temp health +' }).click();
  await health.getByRole('button', { name: 'Temp health +' }).click();
  await expect(health.getByText('2', { exact: true })).toBeVisible();
  await health.getByRole('textbox', { name: 'Amount' }).fill('5');
  await health.getByRole('button', { name: 'Damage', exact: true }).click();
  await expect(stat(health, 'Health')).toHaveText('13');
  await health.getByRole('textbox', { name: 'Amount' }).fill('20');
  await health.getByRole('button', { name: 'Heal', exact: true }).click();
  await expect(stat(health, 'Health')).toHaveText('16');
  // A refused change is shown and leaves the hit points as they were.
  await injectFault(request, {
    method: 'PATCH',
    path: '/frontend/pathfinder2/characters/{id}.json',
    mode: '422',
    times: 1,
  });
  await health.getByRole('textbox', { name: 'Amount' }).fill('7');
  await health.getByRole('button', { name: 'Damage', exact: true }).click();
  await expect(page.locator('.notice-alert')).toHaveText(['Injected failure for testing']);
  await expect(stat(health, 'Health')).toHaveText('16');
  await health.getByRole('textbox', { name: 'Amount' }).fill('0');
  await health.getByRole('button', { name: 'Damage', exact: true }).click();
  await health.getByRole('button', { name: 'Dying condition value 1' }).click();
  await health.getByRole('button', { name: 'Dying condition value 2' }).click();
  await expect(health.getByRole('button', { name: /^Dying condition value/, pressed: true })).toHaveCount(2);
  await health.getByRole('button', { name: 'Dying condition value 2' }).click();
  await expect(health.getByRole('button', { name: /^Dying condition value/, pressed: true })).toHaveCount(1);
  await expect
    .poll(async () => {
      const record = await fetchRecord(request, token, character.id);
      return [record.health, record.dying_condition_value];
    })
    .toEqual([{ current: 16, max: 16, temp: 0 }, 1]);

  // Impacts: a weakness and an immunity added, the combined list read back from the service.
  const impacts = right(page).locator('.pf2-damage-impact');
  await impacts.getByRole('button', { name: 'Edit' }).click();
  await impacts.getByRole('button', { name: /^Impact/ }).click();
  await impacts.getByRole('option', { name: 'Weakness' }).click();
  await impacts.getByRole('button', { name: /^Damage/ }).click();
  await impacts.getByRole('option', { name: 'Fire' }).click();
  await impacts.getByRole('textbox', { name: 'Value' }).fill('5');
  await impacts.getByRole('button', { name: 'Add damage impact' }).click();
  await expect(impacts.getByText('Weakness Fire 5')).toBeVisible();
  await impacts.getByRole('button', { name: /^Impact/ }).click();
  await impacts.getByRole('option', { name: 'Immunity' }).click();
  await expect(impacts.getByRole('textbox', { name: 'Value' })).toHaveCount(0);
  await impacts.getByRole('button', { name: /^Damage/ }).click();
  await impacts.getByRole('option', { name: 'Poison' }).click();
  await impacts.getByRole('button', { name: 'Add damage impact' }).click();
  await impacts.getByRole('button', { name: 'Save' }).click();
  await expect(impacts.getByText('Fire - Weakness 5')).toBeVisible();
  await expect(impacts.getByText('Poison - Immunity')).toBeVisible();
  expect((await fetchRecord(request, token, character.id)).damage_reduction).toEqual({
    immune: { poison: 1 },
    resistance: {},
    weakness: { fire: 5 },
  });
});

test('a rest restores hit points from the record', async ({ page, request }) => {
  const { token, character } = await pathfinderCharacter(page, request, { ...cleric, skip_guide: true });
  await patchCharacter(request, token, character, { health: { current: 3, max: 16, temp: 0 } });
  await openSheet(page, 'Kyra');
  await right(page).getByRole('tab', { name: 'Rest' }).click();
  await expect(right(page).getByText(/You can take a period of rest/)).toBeVisible();
  await right(page).getByRole('button', { name: 'Perform rest' }).click();
  await expect(page.getByText('Rest is completed')).toBeVisible();
  // Constitution 10 at level 1: the minimum of 1 hit point per level.
  expect((await fetchRecord(request, token, character.id)).health).toEqual({ current: 4, max: 16, temp: 0 });
  await right(page).getByRole('tab', { name: 'Combat' }).click();
  await expect(stat(right(page).locator('.pf2-health-block'), 'Health')).toHaveText('4');
});
