import type { APIRequestContext, Page } from '@playwright/test';
import { right, wide } from './dnd-support';
import { giveItem, listItems } from './equipment-support';
import {
  type Character,
  createCharacter,
  expect,
  fetchRecord,
  openSheet,
  patchCharacter,
  signedIn,
  test,
} from './sheet-support';

const query = '?platform=web&version=0.4.36';

const bard = {
  name: 'Lyra',
  heritage: 'elf',
  community: 'seaborne',
  main_class: 'bard',
  subclass: 'troubadour',
  skip_guide: true,
};

async function bardFor(page: Page, request: APIRequestContext) {
  await page.setViewportSize(wide);
  const { token } = await signedIn(page, request);
  const character = await createCharacter(request, token, 'daggerheart', bard);
  return { token, character };
}

async function openTab(page: Page, tab: string) {
  await openSheet(page, 'Lyra');
  await navigation(page, tab).click();
}

// The sheet's own tab strip: the features block has tabs of the same names.
const navigation = (page: Page, tab: string) =>
  page.locator('#character-navigation').getByRole('tab', { name: tab, exact: true });

async function choose(scope: ReturnType<Page['locator']>, label: string, option: string) {
  await scope.getByRole('button', { name: new RegExp(`^${label}`) }).click();
  await scope.getByRole('option', { name: option, exact: true }).click();
}

async function storedProjects(request: APIRequestContext, token: string, character: Character) {
  const response = await request.get(
    `/frontend/daggerheart/characters/${character.id}/projects.json${query}`,
    {
      headers: { Authorization: `Bearer ${token}` },
    },
  );
  expect(response.ok()).toBe(true);
  return (await response.json()).projects as Array<{ title: string; progress: number; complexity: number }>;
}

const notices = (page: Page) => page.locator('.notices');

test('daggerheart: a short rest with two moves clears the marked hit points and stress', async ({
  page,
  request,
}) => {
  const { token, character } = await bardFor(page, request);
  await patchCharacter(request, token, character, { health_marked: 2, stress_marked: 2 });
  await openTab(page, 'Rest');
  const block = right(page).locator('.dh-rest');

  await choose(block, 'Select type of rest', 'Short rest');
  await expect(block.getByText('Make auto rolls')).toBeVisible();
  await choose(block, 'First downtime action', 'Clear 1d4+1 Hit Points for yourself');
  await choose(block, 'Second downtime action', 'Clear 1d4+1 Stress');
  const sent = page.waitForRequest((r) => r.method() === 'POST' && r.url().includes('/rest.json'));
  await block.getByRole('button', { name: 'Make rest' }).click();
  expect((await sent).postDataJSON()).toMatchObject({
    value: 'short',
    options: {
      clear_health: 1,
      clear_stress: 1,
      clear_armor_slots: 0,
      gain_hope: 0,
      gain_double_hope: 0,
      project: 0,
    },
    make_rolls: false,
  });
  await expect(notices(page)).toHaveText(
    /^Clearing Hit Points, roll 1d4\+1, result - [2-5], Clearing Stress, roll 1d4\+1, result - [2-5]$/,
  );
  // 1d4+1 is at least 2: both tracks are clear.
  const record = await fetchRecord(request, token, character.id);
  expect([record.health_marked, record.stress_marked]).toEqual([0, 0]);
  await expect(block.getByRole('button', { name: /^First downtime action/ })).toHaveText('');
});

test('daggerheart: a project is created, edited, advanced by a long rest and deleted', async ({
  page,
  request,
}) => {
  const { token, character } = await bardFor(page, request);
  await openTab(page, 'Rest');
  const block = right(page).locator('.dh-rest');

  await block.getByRole('button', { name: 'ADD NEW PROJECT' }).click();
  await expect(block.getByText('You can use Markdown for editing description')).toBeVisible();
  await block.getByLabel("Project's title").fill('Build a boat');
  await block.getByLabel("Project's description").fill('An **oak** hull <script>window.hacked = 1</script>');
  await block.getByLabel("Project's complexity").fill('3');
  await block.getByRole('button', { name: 'Save' }).click();
  await block.getByRole('button', { name: 'Build a boat', exact: true }).click();
  await expect(block.getByText("Project's progress - 0/3")).toBeVisible();
  await expect(block.locator('.markup strong')).toHaveText('oak');
  expect(await page.evaluate(() => (window as { hacked?: number }).hacked)).toBeUndefined();

  await block.getByRole('button', { name: 'Edit project' }).click();
  await expect(block.getByLabel("Project's title")).toHaveValue('Build a boat');
  await block.getByLabel("Project's title").fill('Build a raft');
  await block.getByRole('button', { name: 'Save' }).click();
  await expect(block.getByRole('button', { name: 'Build a raft', exact: true })).toBeVisible();

  // A project move without a number is the service's to refuse; the choices stay.
  await choose(block, 'Select type of rest', 'Long rest');
  await choose(block, 'First downtime action', 'Work on project');
  await choose(block, 'Second downtime action', 'Gain a Hope for prepare');
  await choose(block, 'Work on project', 'Build a raft');
  await block.getByLabel('Project progress').fill('');
  await block.getByRole('button', { name: 'Make rest' }).click();
  await expect(notices(page)).toHaveText("Enter the project's progress or a difficulty to roll against");
  await expect(block.getByRole('button', { name: /^First downtime action/ })).toHaveText('Work on project');

  await block.getByLabel('Project progress').fill('3');
  const sent = page.waitForRequest((r) => r.method() === 'POST' && r.url().includes('/rest.json'));
  await block.getByRole('button', { name: 'Make rest' }).click();
  expect((await sent).postDataJSON()).toMatchObject({
    value: 'long',
    options: { project: 1, gain_hope: 1 },
    project: { manual_roll: 3, dc: null },
  });
  // A manual roll makes no dice: only the total comes back, which has no message of its own.
  await expect(notices(page)).toHaveText('Rest is completed');
  await expect(block.getByRole('button', { name: 'Build a raft (Completed)' })).toBeVisible();
  expect(await storedProjects(request, token, character)).toMatchObject([
    { title: 'Build a raft', progress: 3, complexity: 3 },
  ]);

  await block.getByRole('button', { name: 'Delete project' }).click();
  await expect(block.getByRole('button', { name: /^Build a raft/ })).toHaveCount(0);
  expect(await storedProjects(request, token, character)).toEqual([]);
});

test('daggerheart: a rolled loot is added to the equipment', async ({ page, request }) => {
  const { token, character } = await bardFor(page, request);
  await openTab(page, 'Equipment');
  const loot = right(page).getByRole('region', { name: 'Loot tables' });
  await choose(loot, 'Rarity', 'Rare');
  await expect(loot.getByRole('button', { name: /^Dices/ })).toHaveText('3');
  await choose(loot, 'Type', 'Consumables table');
  const rolled = page.waitForResponse((r) => r.url().includes('/loots.json'));
  await loot.getByRole('button', { name: 'Loot' }).click();
  const reply = await (await rolled).json();
  const url = new URL((await rolled).url());
  expect([url.searchParams.get('type'), url.searchParams.get('dices')]).toEqual(['consumables', '3']);
  const name = reply.item.name as string;
  await expect(loot.locator('.dh-loot-result')).toHaveText(name);

  await loot.getByRole('button', { name: `Add ${name} to the items` }).click();
  await expect(loot.locator('.dh-loot-result')).toHaveCount(0);
  await expect(notices(page)).toHaveText('Item is added');
  await expect
    .poll(async () => (await listItems(request, token, character)).map((item) => item.name))
    .toContain(name);
});

test('daggerheart: a held recipe crafts its item, and an amount over the limit is refused', async ({
  page,
  request,
}) => {
  const { token, character } = await bardFor(page, request);
  await openTab(page, 'Craft');
  const block = right(page).locator('.dh-craft');
  await expect(block.getByText("You don't have the recipes")).toBeVisible();

  await giveItem(request, token, character, 'daggerheart-healing_draught_recipe', { backpack: 1 });
  await navigation(page, 'Rest').click();
  await navigation(page, 'Craft').click();
  await choose(block, 'Select recipe for crafting', 'Healing Draught');
  // Its only item is chosen already.
  await expect(block.getByRole('button', { name: /^Select item for crafting/ })).toHaveText('Health Potion');
  await expect(block.getByLabel('Items amount')).toHaveValue('1');

  await block.getByLabel('Items amount').fill('150');
  await block.getByRole('button', { name: 'Craft', exact: true }).click();
  await expect(notices(page)).toHaveText('Items amount must be a whole number from 1 to 100');

  await block.getByLabel('Items amount').fill('2');
  await block.getByRole('button', { name: 'Craft', exact: true }).click();
  await expect(notices(page)).toHaveText('Items are crafted');
  const potion = (await listItems(request, token, character)).find((item) => item.name === 'Health Potion');
  expect(potion?.states).toMatchObject({ backpack: 2 });
});
