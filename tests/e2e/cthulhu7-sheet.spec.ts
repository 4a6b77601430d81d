import { itemNames, left, right } from './cthulhu7-support';
import { systemCharacter } from './fallout-support';
import { expect, fetchRecord, openSheet, recordBotRequests, test } from './sheet-support';

test('a new investigator walks the guide: typed characteristics, then skill points and a custom skill', async ({
  page,
  request,
}) => {
  const { token, character } = await systemCharacter(page, request, 'cthulhu7', { name: 'Harvey' });
  await openSheet(page, 'Harvey');

  const characteristics = left(page).locator('.cthulhu-characteristics');
  await characteristics.getByLabel('Strength').fill('65');
  await characteristics.getByLabel('Size').fill(' 70');
  const saved = page.waitForResponse((r) => r.request().method() === 'PATCH');
  await characteristics.getByRole('button', { name: 'Save' }).click();
  expect((await saved).request().postDataJSON().character.abilities).toMatchObject({ str: '65', siz: ' 70' });
  // 65 shows its half and fifth; the check rolls against the value.
  await expect(characteristics.locator('[data-characteristic="str"]')).toContainText('32 / 13');
  await left(page).getByRole('button', { name: 'Next step' }).first().click();

  const skills = left(page).locator('.cthulhu-skills');
  await skills.getByPlaceholder('Points Spot Hidden').fill('20');
  await skills.getByRole('button', { name: 'Hide Accounting' }).click();
  await skills.getByRole('button', { name: 'Add', exact: true }).click(); // no name: nothing
  await skills.getByLabel('Skill name').fill('Whistling');
  await skills.getByLabel('Start value').fill('15');
  await skills.getByRole('button', { name: 'Add', exact: true }).click();
  await expect(skills.locator('.system-row').filter({ hasText: 'Whistling' })).toHaveCount(1);
  const skillsSaved = page.waitForResponse((r) => r.request().method() === 'PATCH');
  await skills.getByRole('button', { name: 'Save' }).click();
  expect((await skillsSaved).status()).toBe(200);
  await expect(skills.getByRole('button', { name: 'Spot Hidden 45' })).toBeVisible();
  await expect(skills.getByRole('button', { name: 'Whistling 15' })).toBeVisible();
  await expect(skills.getByRole('button', { name: /^Accounting/ })).toHaveCount(0);
  // A hidden skill is listed, dimmed, with its show button in edit mode.
  await skills.getByRole('button', { name: 'Edit', exact: true }).click();
  await expect(skills.locator('.system-row-dimmed')).toContainText('Accounting');
  await expect(skills.getByRole('button', { name: 'Show Accounting' })).toBeVisible();
  await skills.getByRole('button', { name: 'Cancel' }).click();

  await left(page).getByRole('button', { name: 'Finish' }).click();
  await expect(left(page).getByRole('button', { name: 'Finish' })).toHaveCount(0);
  const record = await fetchRecord(request, token, character.id);
  expect(record.guide_step).toBeNull();
  expect(record.damage_bonus).toBe('+1D4'); // STR 65 + SIZ 70
});

test('an investigator checks a characteristic, spends luck and sets its maximum as a number', async ({
  page,
  request,
}) => {
  const { token, character } = await systemCharacter(page, request, 'cthulhu7', {
    name: 'Ada',
    skip_guide: true,
  });
  const bot = recordBotRequests(page);
  await openSheet(page, 'Ada');

  await left(page).getByRole('button', { name: 'Ability, Power 50' }).click();
  await page.getByRole('button', { name: 'Roll', exact: true }).click();
  await expect.poll(() => bot.length).toBe(1);
  expect(bot[0]?.[0]).toMatch(/^\/check attr pow\b.*--dc 50/);

  const combat = right(page).locator('.cthulhu-combat');
  await combat.getByRole('button', { name: 'Edit' }).click();
  await combat.getByLabel('Luck').fill('55');
  const luckSaved = page.waitForResponse((r) => r.request().method() === 'PATCH');
  await combat.getByRole('button', { name: 'Save' }).click();
  expect((await luckSaved).request().postDataJSON()).toEqual({
    character: { luck_max: 55, luck: 55 },
    only_head: true,
  });
  // At its maximum luck cannot rise; spending one sends 54, a number.
  await combat.getByRole('button', { name: 'Luck +' }).click();
  const spent = page.waitForResponse((r) => r.request().method() === 'PATCH');
  await combat.getByRole('button', { name: 'Luck −' }).click();
  expect((await spent).request().postDataJSON().character).toEqual({ luck: 54 });
  await expect(combat.getByRole('button', { name: 'Check, Luck 54' })).toBeVisible();
  const record = await fetchRecord(request, token, character.id);
  expect([record.luck, record.luck_max]).toEqual([54, 55]);
});

test('an investigator adds an item and a weapon, and rolls the weapon from the attacks', async ({
  page,
  request,
}) => {
  const { token, character } = await systemCharacter(page, request, 'cthulhu7', {
    name: 'Rita',
    skip_guide: true,
  });
  const bot = recordBotRequests(page);
  await openSheet(page, 'Rita');
  await right(page).getByRole('tab', { name: 'Equipment' }).click();
  await right(page).getByRole('button', { name: 'Add items' }).click();

  const form = right(page).locator('.cthulhu-item-form');
  await form.getByLabel('Name').fill('Lantern');
  await form.getByRole('button', { name: 'Add item' }).click();
  await expect(page.getByText('Item is added')).toBeVisible();
  await expect.poll(() => itemNames(request, token, character)).toEqual(['Lantern']);

  await form.getByLabel('Name').fill('Wood axe');
  await form.getByRole('button', { name: 'Kind' }).click();
  await page.getByRole('option', { name: 'Weapon' }).click();
  await form.getByRole('button', { name: 'Skill' }).click();
  await page.getByRole('option', { name: 'Fighting (Brawl)' }).click();
  await form.getByLabel('Damage', { exact: true }).fill('1D8+2');
  await form.getByRole('checkbox', { name: 'Damage bonus' }).click({ force: true });
  const loaded = page.waitForResponse((r) => r.url().includes('/items/load.json'));
  await form.getByRole('button', { name: 'Add item' }).click();
  expect((await loaded).request().postDataJSON()).toEqual({
    item: {
      name: 'Wood axe',
      kind: 'weapon',
      info: { skill: 'fighting_brawl', damage: '1D8+2', with_damage_bonus: true, distance: '', attacks: '1' },
    },
  });
  await form.getByRole('button', { name: 'Back' }).click();
  await expect(right(page).getByText('Wood axe')).toBeVisible();

  await right(page).getByRole('tab', { name: 'Combat' }).click();
  await expect(right(page).getByText('1D8+2', { exact: true })).toBeVisible();
  await right(page).getByRole('button', { name: 'Wood axe 25' }).click();
  await page.getByRole('button', { name: 'Roll', exact: true }).click();
  await expect.poll(() => bot.length).toBe(1);
  expect(bot[0]?.[0]).toMatch(/^\/check skill "fighting_brawl".*--dc 25/);
});
