import {
  catalogueWithExtraItems,
  giveItem,
  itemRow,
  listItems,
  openEquipment,
  recordItemChanges,
  stateList,
} from './equipment-support';
import { startService, stopService } from './fixtures';
import {
  createCharacter,
  expect,
  fetchRecord,
  injectFault,
  openSheet,
  signedIn,
  test,
} from './sheet-support';
import { recordServiceRequests } from './users';

test.beforeEach(async ({ page }) => {
  // Wide enough for the row's own action buttons and for the combat column beside the tabs.
  await page.setViewportSize({ width: 1500, height: 1000 });
});

test('the catalogue opens its groups from three letters on, shows only matches, and adds the chosen item', async ({
  page,
  request,
}) => {
  const { token } = await signedIn(page, request);
  const hero = await createCharacter(request, token, 'dnd5', { name: 'Tordek', skip_guide: true });
  await openEquipment(page, 'Tordek');
  await page.getByRole('button', { name: 'Add items' }).click();

  const catalogue = page.locator('.equipment-catalogue');
  const groups = catalogue.locator('.collapsible-title');
  const tables = catalogue.locator('table');
  const everyGroup = [
    'Items',
    'Weapon',
    'Armor list',
    'Consumables',
    'Ammo',
    'Focus',
    "Artisan's tools",
    'Musical instruments',
  ];
  await expect(groups).toHaveText(everyGroup);
  await expect(tables).toHaveCount(0);

  const search = page.getByPlaceholder('Search by name (from 3 characters)');
  await search.fill('Bo');
  await expect(groups).toHaveText(everyGroup);
  await expect(tables).toHaveCount(0);

  // Case does not matter; only groups holding a match stay, and they open by themselves.
  await search.fill('BOW');
  await expect(groups).toHaveText(['Items', 'Weapon', 'Ammo']);
  await expect(tables).toHaveCount(3);
  await expect(tables.nth(1).locator('tbody tr td:first-child')).toHaveText([
    'Hand crossbow',
    'Heavy crossbow',
    'Light crossbow',
    'Longbow',
    'Shortbow',
  ]);
  await expect(tables.nth(1).locator('tr[data-item="Longbow"] td.equipment-weight')).toHaveText('2');
  await expect(tables.nth(1).locator('tr[data-item="Longbow"] td.equipment-cost')).toHaveText('50');

  await page.getByRole('button', { name: 'Add Longbow', exact: true }).click();
  await expect(page.locator('.notice')).toHaveText(['Item is added']);

  await page.getByRole('button', { name: 'Clear' }).click();
  await expect(search).toHaveValue('');
  await expect(groups).toHaveText(everyGroup);
  await expect(tables).toHaveCount(0);

  await page.getByRole('button', { name: 'Back' }).click();
  await expect(itemRow(stateList(page, 'In backpack'), 'Longbow')).toHaveText(/^Longbow/);
  const items = await listItems(request, token, hero);
  expect(items.map((item) => [item.item_id, item.states.backpack])).toEqual([['dnd5-longbow', 1]]);
});

test('moving the last copy goes at once; moving from three copies asks how many, and storage weighs nothing', async ({
  page,
  request,
}) => {
  const { token } = await signedIn(page, request);
  const hero = await createCharacter(request, token, 'dnd5', { name: 'Mialee', skip_guide: true });
  // Longsword weighs 3: one copy carried, three left in storage.
  const sword = await giveItem(request, token, hero, 'dnd5-longsword', {
    hands: 0,
    equipment: 0,
    backpack: 1,
    storage: 3,
  });
  const { load } = await fetchRecord(request, token, hero.id);
  await openEquipment(page, 'Mialee');
  const sent = recordItemChanges(page);
  const weight = page.locator('.equipment-load-value');
  await expect(weight).toHaveText(`3 / ${load}`);

  const backpack = stateList(page, 'In backpack');
  const storage = stateList(page, 'In storage');
  const hands = stateList(page, 'In hands');
  await itemRow(backpack, 'Longsword').getByRole('button', { name: 'Move to In hands' }).click();
  await expect(itemRow(hands, 'Longsword').locator('.equipment-item-name')).toHaveText('Longsword');
  await expect(itemRow(backpack, 'Longsword')).toHaveCount(0);
  await expect(page.getByRole('dialog')).toHaveCount(0);
  expect(sent).toEqual([
    {
      method: 'PATCH',
      body: { character_item: { states: { hands: 1, equipment: 0, backpack: 0, storage: 3 } } },
    },
  ]);

  await expect(itemRow(storage, 'Longsword').locator('.equipment-item-name')).toHaveText('Longsword (3)');
  await itemRow(storage, 'Longsword').getByRole('button', { name: 'Move to In backpack' }).click();
  const dialog = page.getByRole('dialog', { name: 'Longsword' });
  await expect(dialog).toContainText('Was in storage, will be in backpack');
  const amount = dialog.getByLabel('Moving amount');
  await expect(amount).toHaveValue('1');

  // More than the state holds, or nothing at all, is ignored without a word.
  for (const refused of ['4', '0']) {
    await amount.fill(refused);
    await dialog.getByRole('button', { name: 'Save' }).click();
    await expect(dialog).toBeVisible();
  }
  expect(sent).toHaveLength(1);

  await amount.fill('2');
  await dialog.getByRole('button', { name: 'Save' }).click();
  await expect(dialog).toHaveCount(0);
  await expect(itemRow(backpack, 'Longsword').locator('.equipment-item-name')).toHaveText('Longsword (2)');
  await expect(itemRow(storage, 'Longsword').locator('.equipment-item-name')).toHaveText('Longsword');
  await expect(weight).toHaveText(`9 / ${load}`);

  const stored = (await listItems(request, token, hero)).find((item) => item.id === sword.id);
  expect(stored?.states).toEqual({ hands: 1, equipment: 0, backpack: 2, storage: 1 });
});

test('removing from one state keeps the copies elsewhere; an edit to all zeros deletes the item', async ({
  page,
  request,
}) => {
  const { token } = await signedIn(page, request);
  const hero = await createCharacter(request, token, 'pathfinder2', { name: 'Ezren', skip_guide: true });
  const rapier = await giveItem(request, token, hero, 'pathfinder2-rapier', {
    hands: 1,
    equipment: 0,
    backpack: 2,
    storage: 0,
  });
  await openEquipment(page, 'Ezren');
  const sent = recordItemChanges(page);
  const hands = stateList(page, 'In hands');
  const backpack = stateList(page, 'In backpack');

  await itemRow(hands, 'Rapier').getByRole('button', { name: 'Item actions' }).click();
  await page.getByRole('menuitem', { name: 'Remove' }).click();
  await expect(itemRow(hands, 'Rapier')).toHaveCount(0);
  await expect(itemRow(backpack, 'Rapier').locator('.equipment-item-name')).toHaveText('Rapier (2)');
  expect(sent).toEqual([
    {
      method: 'PATCH',
      body: { character_item: { states: { hands: 0, equipment: 0, backpack: 2, storage: 0 } } },
    },
  ]);
  let stored = await listItems(request, token, hero);
  expect(stored.map((item) => item.states)).toEqual([{ hands: 0, equipment: 0, backpack: 2, storage: 0 }]);

  await itemRow(backpack, 'Rapier').getByRole('button', { name: 'Item actions' }).click();
  await page.getByRole('menuitem', { name: 'Edit' }).click();
  const dialog = page.getByRole('dialog', { name: 'Rapier' });
  await expect(dialog.getByLabel('In backpack')).toHaveValue('2');
  await dialog.getByLabel('In backpack').fill('0');
  await dialog.getByRole('button', { name: 'Save' }).click();
  await expect(dialog).toHaveCount(0);
  await expect(page.locator('.equipment-item')).toHaveCount(0);
  expect(sent.slice(1)).toEqual([{ method: 'DELETE' }]);
  stored = await listItems(request, token, hero);
  expect(stored.find((item) => item.id === rapier.id)).toBeUndefined();
});

test('on a narrow window the move buttons sit in the item menu', async ({ page, request }) => {
  await page.setViewportSize({ width: 900, height: 1000 });
  const { token } = await signedIn(page, request);
  const hero = await createCharacter(request, token, 'pathfinder2', { name: 'Merisiel', skip_guide: true });
  await giveItem(request, token, hero, 'pathfinder2-rapier', {
    hands: 0,
    equipment: 0,
    backpack: 1,
    storage: 0,
  });
  await openEquipment(page, 'Merisiel');
  const row = itemRow(stateList(page, 'In backpack'), 'Rapier');
  await expect(row.getByRole('button', { name: 'Move to In hands' })).toHaveCount(0);

  await row.getByRole('button', { name: 'Item actions' }).click();
  const menu = page.getByRole('menu');
  // Pathfinder 2 items have no details view.
  await expect(menu.getByRole('menuitem')).toHaveText(['Edit', 'Remove']);
  await menu.getByRole('button', { name: 'Move to In hands' }).click();
  await expect(itemRow(stateList(page, 'In hands'), 'Rapier')).toBeVisible();
  await expect(row).toHaveCount(0);
});

test('a refused move or addition leaves the lists as they were, without a message', async ({
  page,
  request,
}) => {
  const { token } = await signedIn(page, request);
  const hero = await createCharacter(request, token, 'dnd5', { name: 'Jozan', skip_guide: true });
  await giveItem(request, token, hero, 'dnd5-mace', { hands: 0, equipment: 0, backpack: 1, storage: 0 });
  await openEquipment(page, 'Jozan');
  const backpack = stateList(page, 'In backpack');

  await injectFault(request, {
    method: 'PATCH',
    path: '/frontend/dnd5/characters/{id}/items/{item}.json',
    mode: '422',
    times: 1,
  });
  const refused = page.waitForResponse((response) => response.request().method() === 'PATCH');
  await itemRow(backpack, 'Mace').getByRole('button', { name: 'Move to In hands' }).click();
  expect((await refused).status()).toBe(422);
  await expect(itemRow(backpack, 'Mace')).toBeVisible();
  await expect(page.locator('.equipment-item')).toHaveCount(1);

  await injectFault(request, {
    method: 'POST',
    path: '/frontend/dnd5/characters/{id}/items.json',
    mode: '500',
    times: 1,
  });
  await page.getByRole('button', { name: 'Add items' }).click();
  await page.getByPlaceholder('Search by name (from 3 characters)').fill('Shield');
  const failed = page.waitForResponse((response) => response.request().method() === 'POST');
  await page.getByRole('button', { name: 'Add Shield', exact: true }).click();
  expect((await failed).status()).toBe(500);
  await page.getByRole('button', { name: 'Back' }).click();
  await expect(page.locator('.equipment-item')).toHaveCount(1);
  await expect(page.locator('.notice')).toHaveCount(0);
  const stored = await listItems(request, token, hero);
  expect(stored.map((item) => [item.item_id, item.states])).toEqual([
    ['dnd5-mace', { hands: 0, equipment: 0, backpack: 1, storage: 0 }],
  ]);
});

test('armour put on and a weapon taken in hand change the sheet at once', async ({ page, request }) => {
  const { token } = await signedIn(page, request);
  const hero = await createCharacter(request, token, 'dnd5', {
    name: 'Regdar',
    race: 'human',
    main_class: 'fighter',
    skip_guide: true,
  });
  const inBackpack = { hands: 0, equipment: 0, backpack: 1, storage: 0 };
  await giveItem(request, token, hero, 'dnd5-chain_mail', inBackpack);
  await giveItem(request, token, hero, 'dnd5-longsword', inBackpack);
  const before = await fetchRecord(request, token, hero.id);
  expect(before.armor_class).not.toBe(16);
  await openSheet(page, 'Regdar');
  const combat = page.locator('.sheet-right .dnd-combat');
  const attacks = page.locator('.sheet-right .attacks-panel');
  const armorClass = combat.locator('.stat').first();
  await expect(armorClass).toHaveText(`Armor Class${before.armor_class}`);
  await expect(attacks).not.toContainText('Longsword');

  const reloads = recordServiceRequests(page);
  const characterReloads = () =>
    reloads.filter((line) => line === `GET /frontend/characters/${hero.id}.json`).length;
  await page.getByRole('tab', { name: 'Equipment' }).click();
  const backpack = stateList(page, 'In backpack');
  await itemRow(backpack, 'Chain mail').getByRole('button', { name: 'Move to On body' }).click();
  await expect.poll(characterReloads).toBe(1);
  await itemRow(backpack, 'Longsword').getByRole('button', { name: 'Move to In hands' }).click();
  await expect.poll(characterReloads).toBe(2);

  // Chain mail gives 16 whatever the dexterity.
  await page.getByRole('tab', { name: 'Combat' }).click();
  await expect(armorClass).toHaveText('Armor Class16');
  await expect(attacks.locator('.attack-name')).toContainText(['Longsword']);
});

test('a catalogue item with an effect tells in its details what it does', async ({ page, request }) => {
  const { token } = await signedIn(page, request);
  await createCharacter(request, token, 'dnd2024', { name: 'Merric', skip_guide: true });
  await openEquipment(page, 'Merric');
  await page.getByRole('button', { name: 'Add items' }).click();
  await page.getByPlaceholder('Search by name (from 3 characters)').fill('healing');
  await page
    .locator('.equipment-catalogue tr[data-item="Potion of healing"]')
    .getByRole('button', { name: 'Info' })
    .click();
  const details = page.getByRole('dialog', { name: 'Potion of healing' });
  await expect(details).toContainText('restores 2d4 + 2 hit points');
  await expect(details).toContainText('Bonus Action');
});

test.describe('with a catalogue item priced 150', () => {
  const compass = {
    slug: 'brass_compass',
    name: { en: 'Brass compass', ru: 'Латунный компас', es: 'Brújula de latón' },
    kind: 'item',
    data: { weight: 1, price: 150 },
    info: {},
  };
  const priced = test.extend<object, { pricedService: { url: string } }>({
    pricedService: [
      // biome-ignore lint/correctness/noEmptyPattern: Playwright reads the fixture's dependencies from this pattern.
      async ({}, use) => {
        const data = catalogueWithExtraItems('dnd5', [compass]);
        const { service, child } = await startService({ TOMEWRIGHT_SERVICE_DATA_DIR: data.dir });
        try {
          await use(service);
        } finally {
          await stopService(child, service.dataDir);
          data.remove();
        }
      },
      { scope: 'worker' },
    ],
    baseURL: async ({ pricedService }, use) => use(pricedService.url),
  });

  priced('the cost column shows 1.5 and the details 1.5 gold', async ({ page, request }) => {
    const { token } = await signedIn(page, request);
    await createCharacter(request, token, 'dnd5', { name: 'Lidda', skip_guide: true });
    await openEquipment(page, 'Lidda');
    await page.getByRole('button', { name: 'Add items' }).click();
    await page.getByPlaceholder('Search by name (from 3 characters)').fill('compass');
    const row = page.locator('.equipment-catalogue tr[data-item="Brass compass"]');
    await expect(row.locator('td.equipment-cost')).toHaveText('1.5');

    await row.getByRole('button', { name: 'Info' }).click();
    const details = page.getByRole('dialog', { name: 'Brass compass' });
    await expect(details.locator('.equipment-detail')).toHaveText(['Weight: 1', 'Price: 1.5 gold']);
    await page.keyboard.press('Escape');
    await expect(details).toHaveCount(0);

    // The character's own copy shows the same price.
    await row.getByRole('button', { name: 'Add Brass compass', exact: true }).click();
    await expect(page.locator('.notice')).toHaveText(['Item is added']);
    await page.getByRole('button', { name: 'Back' }).click();
    const owned = itemRow(stateList(page, 'In backpack'), 'Brass compass');
    await owned.getByRole('button', { name: 'Item actions' }).click();
    await page.getByRole('menuitem', { name: 'Info' }).click();
    await expect(details.locator('.equipment-detail')).toHaveText(['Weight: 1', 'Price: 1.5 gold']);
  });
});
