import type { Locator, Page } from '@playwright/test';
import { sheetTab } from './blocks-support';
import { createCharacter, expect, openSheet, signedIn, test } from './sheet-support';

async function choose(page: Page, scope: Locator, label: RegExp, option: string) {
  await scope.getByRole('button', { name: label }).click();
  await page.getByRole('option', { name: option, exact: true }).click();
}

test('list-of-modifiers bonus: rows fold into groups, the later row wins, toggling reloads', async ({
  page,
  request,
}) => {
  await page.setViewportSize({ width: 1408, height: 900 });
  const { token } = await signedIn(page, request);
  const hero = await createCharacter(request, token, 'daggerheart', { name: 'Seraph', skip_guide: true });
  await openSheet(page, 'Seraph');
  await sheetTab(page, 'Bonuses').click();
  const block = page.locator('.bonuses');

  // Nothing complete: an alert, and nothing is sent.
  await block.getByRole('button', { name: 'Add modificator' }).click();
  await block.getByRole('button', { name: 'Save' }).click();
  await expect(page.getByText('At least one modificator should be present')).toBeVisible();

  const row = (index: number) => block.locator('.bonus-row').nth(index);
  await choose(page, row(0), /^Modify's target/, 'Agility');
  await row(0).getByLabel("Modify's value").fill('2');
  await block.getByRole('button', { name: 'Add bonus' }).click();
  await choose(page, row(1), /^Modify's target/, 'Evasion');
  await choose(page, row(1), /^Modify's type/, 'Dynamic');
  await choose(page, row(1), /^Modify's value/, 'Tier');
  await block.getByRole('button', { name: 'Add bonus' }).click();
  await choose(page, row(2), /^Modify's target/, 'Major threshold');
  await row(2).getByLabel("Modify's value").fill('3');
  await block.getByRole('button', { name: 'Add bonus' }).click();
  await choose(page, row(3), /^Modify's target/, 'Agility');
  await row(3).getByLabel("Modify's value").fill('-1');
  // Proficiency takes only a fixed number; left without a value, its row is not sent.
  await block.getByRole('button', { name: 'Add bonus' }).click();
  await choose(page, row(4), /^Modify's target/, 'Proficiency');
  await row(4)
    .getByRole('button', { name: /^Modify's type/ })
    .click();
  await expect(page.getByRole('option')).toHaveText(['Static']);
  await row(4)
    .getByRole('button', { name: /^Modify's type/ })
    .click();

  await block.getByLabel("Modificator's name").fill('Blessing');
  const created = page.waitForRequest((r) => r.method() === 'POST' && r.url().includes('/bonuses.json'));
  const reloaded = page.waitForRequest(
    (r) => r.method() === 'GET' && r.url().includes(`/frontend/characters/${hero.id}.json`),
  );
  await block.getByRole('button', { name: 'Save' }).click();
  expect((await created).postDataJSON()).toEqual({
    bonus: {
      comment: 'Blessing',
      value: { traits: { agi: -1 }, thresholds: { major: 3 } },
      dynamic_value: { evasion: 'tier' },
    },
  });
  await reloaded;

  const saved = block.locator('.bonus').first();
  await expect(saved.locator('.block-card-title')).toHaveText('Blessing');
  // The order of the lines is the order of the service's members.
  await expect(saved.locator('.bonus-line')).toHaveCount(3);
  expect((await saved.locator('.bonus-line').allTextContents()).sort()).toEqual([
    '+3 Major threshold',
    '+[Tier] Evasion',
    '-1 Agility',
  ]);
  await expect(saved.getByText('Modificator is active')).toBeVisible();

  const toggled = page.waitForRequest((r) => r.method() === 'PATCH' && r.url().includes('/bonuses/'));
  const reloadedAgain = page.waitForRequest(
    (r) => r.method() === 'GET' && r.url().includes(`/frontend/characters/${hero.id}.json`),
  );
  await saved.getByText('Modificator is active').click();
  expect((await toggled).postDataJSON()).toEqual({ bonus: { enabled: false } });
  await reloadedAgain;
  await expect(saved.getByText('Modificator is disabled')).toBeVisible();

  // The service keeps the bonus and its state.
  await openSheet(page, 'Seraph');
  await sheetTab(page, 'Bonuses').click();
  await expect(page.locator('.bonuses .bonus .block-card-title')).toHaveText(['Blessing']);
  await expect(page.locator('.bonuses').getByText('Modificator is disabled')).toBeVisible();
  await page.locator('.bonuses').getByRole('button', { name: 'Delete bonus' }).click();
  await expect(page.locator('.bonuses .bonus')).toHaveCount(0);
});

test('formula bonus: empty entries are dropped and only "Add" is offered where the system says so', async ({
  page,
  request,
}) => {
  await page.setViewportSize({ width: 1408, height: 900 });
  const { token } = await signedIn(page, request);
  await createCharacter(request, token, 'pathfinder2', { name: 'Valeros', skip_guide: true });
  await openSheet(page, 'Valeros');
  await sheetTab(page, 'Bonuses').click();
  const block = page.locator('.bonuses');
  await block.getByRole('button', { name: 'Add modificator' }).click();
  await expect(block.getByRole('note')).toContainText('For secondary speeds, if set 0');

  const addTarget = async (label: string) => {
    await choose(page, block.locator('.bonus-formulas > .block-row'), /^Modify's target/, label);
    await block.getByRole('button', { name: 'Add target' }).click();
  };
  await addTarget('Strength');
  await addTarget('Perception');
  await addTarget('Speed');
  const entry = (target: string) => block.locator(`.bonus-formula[data-target="${target}"]`);
  await expect(entry('str')).toContainText('Variables are not available');
  await expect(entry('perception')).toContainText(
    'You can use all available variables for formula - str, dex',
  );
  await entry('str')
    .getByRole('button', { name: /^Modify's type/ })
    .click();
  await expect(page.getByRole('option')).toHaveText(['Add']);
  await entry('str')
    .getByRole('button', { name: /^Modify's type/ })
    .click();
  await choose(page, entry('perception'), /^Modify's type/, 'Set');

  await block.getByLabel("Modificator's name").fill('Keen eyes');
  await entry('perception').getByLabel("Modify's value").fill('2 + level');
  await entry('str').getByLabel("Modify's value").fill('1');
  const created = page.waitForRequest((r) => r.method() === 'POST' && r.url().includes('/bonuses.json'));
  await block.getByRole('button', { name: 'Save' }).click();
  expect((await created).postDataJSON()).toEqual({
    bonus: {
      comment: 'Keen eyes',
      value: { str: { type: 'add', value: '1' }, perception: { type: 'set', value: '2 + level' } },
    },
  });
  await expect(block.locator('.bonus-line')).toHaveCount(2);
  expect((await block.locator('.bonus-line').allTextContents()).sort()).toEqual([
    'Perception 2 + level',
    'Strength 1',
  ]);
});

test('bonuses stand newest first, also when the tab is opened again', async ({ page, request }) => {
  await page.setViewportSize({ width: 1408, height: 900 });
  const { token } = await signedIn(page, request);
  const hero = await createCharacter(request, token, 'pathfinder2', { name: 'Amiri', skip_guide: true });
  const made = await request.post(
    `/frontend/pathfinder2/characters/${hero.id}/bonuses.json?platform=web&version=0.4.36`,
    {
      headers: { Authorization: `Bearer ${token}` },
      data: { bonus: { comment: 'Older', value: { str: { type: 'add', value: '1' } } } },
    },
  );
  expect(made.ok()).toBe(true);
  await openSheet(page, 'Amiri');
  await sheetTab(page, 'Bonuses').click();
  const block = page.locator('.bonuses');
  const titles = block.locator('.bonus .block-card-title');
  await expect(titles).toHaveText(['Older']);

  await block.getByRole('button', { name: 'Add modificator' }).click();
  await choose(page, block.locator('.bonus-formulas > .block-row'), /^Modify's target/, 'Strength');
  await block.getByRole('button', { name: 'Add target' }).click();
  await block.locator('.bonus-formula[data-target="str"]').getByLabel("Modify's value").fill('2');
  await block.getByLabel("Modificator's name").fill('Newer');
  const created = page.waitForResponse(
    (r) => r.request().method() === 'POST' && r.url().includes('/bonuses.json'),
  );
  await block.getByRole('button', { name: 'Save' }).click();
  expect((await created).ok()).toBe(true);
  await expect(titles).toHaveText(['Newer', 'Older']);

  await openSheet(page, 'Amiri');
  await sheetTab(page, 'Bonuses').click();
  await expect(titles).toHaveText(['Newer', 'Older']);
});
