import { sheetTab } from './blocks-support';
import {
  createCharacter,
  expect,
  fetchRecord,
  openSheet,
  patchCharacter,
  signedIn,
  test,
} from './sheet-support';

const units = (page: import('@playwright/test').Page) =>
  page
    .locator('.coins .coins-unit')
    .evaluateAll((nodes) =>
      nodes.map((node) => [node.getAttribute('data-unit'), node.querySelector('.coins-value')?.textContent]),
    );

test('money 1234 shows in Daggerheart and metal units', async ({ page, request }) => {
  await page.setViewportSize({ width: 1408, height: 900 });
  const { token } = await signedIn(page, request);
  const hero = await createCharacter(request, token, 'daggerheart', { name: 'Marlowe', skip_guide: true });
  const cleric = await createCharacter(request, token, 'pathfinder2', { name: 'Kyra', skip_guide: true });
  await patchCharacter(request, token, hero, { money: 1234 });
  await patchCharacter(request, token, cleric, { money: 1234 });

  await openSheet(page, 'Marlowe');
  await sheetTab(page, 'Equipment').click();
  await expect
    .poll(() => units(page))
    .toEqual([
      ['coins', '4'],
      ['handfuls', '3'],
      ['bags', '2'],
      ['chests', '1'],
    ]);

  await openSheet(page, 'Kyra');
  await sheetTab(page, 'Equipment').click();
  await expect
    .poll(() => units(page))
    .toEqual([
      ['copper', '4'],
      ['silver', '3'],
      ['gold', '12'],
    ]);
});

test('adding and removing money keeps within 0 and 100,000,000', async ({ page, request }) => {
  await page.setViewportSize({ width: 1408, height: 900 });
  const { token } = await signedIn(page, request);
  const hero = await createCharacter(request, token, 'daggerheart', { name: 'Zara', skip_guide: true });
  await patchCharacter(request, token, hero, { money: 99_999_000 });
  await openSheet(page, 'Zara');
  await sheetTab(page, 'Equipment').click();
  const coins = page.locator('.coins');
  const patches: string[] = [];
  page.on('request', (r) => {
    if (r.method() === 'PATCH' && r.url().includes(`/characters/${hero.id}.json`))
      patches.push(r.postData() ?? '');
  });

  await coins.getByRole('button', { name: 'Change measure' }).click();
  await page.getByRole('option', { name: 'Chests' }).click();
  await coins.getByLabel('Amount').fill('1');
  await coins.getByRole('button', { name: 'Add money' }).click();
  await expect(coins.locator('[data-unit="chests"] .coins-value')).toHaveText('100000');
  expect((await fetchRecord(request, token, hero.id)).money).toBe(100_000_000);

  // One coin more is refused before anything is sent.
  await coins.getByRole('button', { name: 'Change measure' }).click();
  await page.getByRole('option', { name: 'Coins' }).click();
  await coins.getByLabel('Amount').fill('1');
  await coins.getByRole('button', { name: 'Add money' }).click();
  await expect(page.getByText('Too much money :)')).toBeVisible();

  await coins.getByLabel('Amount').fill('0');
  await coins.getByRole('button', { name: 'Remove money' }).click();
  await expect(page.getByText('Amount should be a whole number above 0')).toBeVisible();

  await coins.getByLabel('Amount').fill('5');
  await coins.getByRole('button', { name: 'Change measure' }).click();
  await page.getByRole('option', { name: 'Bags' }).click();
  await coins.getByRole('button', { name: 'Remove money' }).click();
  await expect(coins.locator('[data-unit="bags"] .coins-value')).toHaveText('5');
  await expect(coins.locator('[data-unit="chests"] .coins-value')).toHaveText('99999');
  expect((await fetchRecord(request, token, hero.id)).money).toBe(99_999_500);

  await patchCharacter(request, token, hero, { money: 300 });
  await openSheet(page, 'Zara');
  await sheetTab(page, 'Equipment').click();
  await coins.getByRole('button', { name: 'Change measure' }).click();
  await page.getByRole('option', { name: 'Chests' }).click();
  await coins.getByLabel('Amount').fill('1');
  await coins.getByRole('button', { name: 'Remove money' }).click();
  await expect(page.getByText('Money can not be negative')).toBeVisible();
  expect(patches).toHaveLength(2);
});
