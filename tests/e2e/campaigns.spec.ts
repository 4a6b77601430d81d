import AxeBuilder from '@axe-core/playwright';
import type { Page, WebSocket as PageSocket } from '@playwright/test';
import {
  createCampaignFor,
  memberOf,
  openCampaign,
  openCampaigns,
  personAt,
  serviceGet,
} from './campaigns-support';
import { createCharacter, expect, signedIn, test } from './sheet-support';
import { recordServiceRequests } from './users';

test.beforeEach(async ({ page }) => {
  await page.setViewportSize({ width: 1408, height: 900 });
});

test('a game master creates campaigns, and the filters list only the systems present, in order', async ({
  page,
  request,
}) => {
  await signedIn(page, request);
  await openCampaigns(page);
  await expect(page.getByText('There are no campaigns yet')).toBeVisible();
  const filters = page.getByRole('tablist', { name: 'Systems' }).getByRole('tab');
  await expect(filters).toHaveText(['All']);

  const create = async (provider: string, name: string) => {
    await page.getByRole('button', { name: 'New campaign' }).click();
    await expect(page.getByRole('heading', { name: 'New campaign' })).toBeVisible();
    await page.getByRole('button', { name: /^Platform/ }).click();
    // Call of Cthulhu has no campaigns.
    await expect(page.getByRole('option')).toHaveText([
      'D&D 5',
      'D&D 2024',
      'Daggerheart',
      'Pathfinder 2',
      'Fate',
      'Fallout 2D20',
      'Cosmere',
      'DC20',
    ]);
    await page.getByRole('option', { name: provider, exact: true }).click();
    await page.getByLabel("Campaign's name").fill(name);
    await page.getByRole('button', { name: 'Save' }).click();
    await expect(page.getByRole('heading', { name: 'Campaigns' })).toBeVisible();
  };

  await create('Fate', 'Neon Nights');
  await create('D&D 5', 'Harbor of Ash');
  await create('Fate', 'Second Fate');
  const items = page.locator('.campaign-item');
  await expect(items).toHaveText([/Neon Nights\s*Fate/, /Harbor of Ash\s*D&D 5/, /Second Fate\s*Fate/]);
  await expect(filters).toHaveText(['All', 'D&D 5', 'Fate']);

  // The service lists them in the same order after a reload.
  await openCampaigns(page);
  await expect(items).toHaveText([/Neon Nights/, /Harbor of Ash/, /Second Fate/]);

  await filters.filter({ hasText: 'D&D 5' }).click();
  await expect(items).toHaveText([/Harbor of Ash/]);

  // The form keeps nothing of the last campaign; Back returns without sending.
  const sent = recordServiceRequests(page);
  await page.getByRole('button', { name: 'New campaign' }).click();
  await expect(page.getByLabel("Campaign's name")).toHaveValue('');
  await page.getByRole('button', { name: 'Back' }).click();
  await expect(items).toHaveCount(3);
  expect(sent.filter((line) => line.startsWith('POST'))).toEqual([]);

  // The service refuses a campaign without a system; the form stays with the alert.
  await page.getByRole('button', { name: 'New campaign' }).click();
  await page.getByLabel("Campaign's name").fill('No system');
  await page.getByRole('button', { name: 'Save' }).click();
  await expect(page.locator('.notice-alert')).not.toHaveCount(0);
  await expect(page.getByRole('heading', { name: 'New campaign' })).toBeVisible();
});

test('a player finds a campaign by id, joins with a character of its system, and leaving keeps the character', async ({
  page,
  request,
  browser,
  baseURL,
}) => {
  const master = await signedIn(page, request);
  const campaign = await createCampaignFor(request, master.token, 'Iron Vale', 'daggerheart');
  await openCampaign(page, 'Iron Vale');
  await expect(page.locator('.campaign-id-line')).toHaveText(
    `To help players find your campaign, they can use the following ID to search - ${campaign.id}`,
  );
  await expect(page.locator('.campaign-item.active')).toHaveText(/Iron Vale/);

  const player = await personAt(browser, baseURL as string, request);
  const vex = await createCharacter(request, player.token, 'daggerheart', { name: 'Vex', skip_guide: true });
  await createCharacter(request, player.token, 'dnd5', { name: 'Bruenor', skip_guide: true });
  await openCampaigns(player.page);
  const sent = recordServiceRequests(player.page);
  const idField = player.page.getByPlaceholder('Campaign ID');
  const find = player.page.getByRole('button', { name: 'Find' });

  await find.click();
  await idField.fill('no-such-campaign');
  await find.click();
  await expect(player.page.locator('.notice-alert')).not.toHaveCount(0);
  await idField.fill(campaign.id);
  await find.click();
  // Found though the player does not own it; a second search for a listed id sends nothing.
  await expect(player.page.locator('.campaign-item')).toHaveText([/Iron Vale\s*Daggerheart/]);
  await find.click();
  await expect(player.page.locator('.campaign-item')).toHaveCount(1);
  expect(sent.filter((line) => line.includes('/join.json'))).toEqual([
    'GET /frontend/campaigns/no-such-campaign/join.json',
    `GET /frontend/campaigns/${campaign.id}/join.json`,
  ]);

  await player.page.locator('.campaign-open').filter({ hasText: 'Iron Vale' }).click();
  await player.page.getByRole('button', { name: 'Join campaign' }).click();
  await expect(player.page.getByText('Select character for joining to campaign')).toBeVisible();
  // Only characters of the campaign's system may join.
  await expect(player.page.locator('.campaign-member-name')).toHaveText(['Vex']);
  await player.page.getByRole('button', { name: 'Join with Vex' }).click();
  await expect(player.page.locator('.campaign-title')).toHaveText('Iron Vale');
  await expect(player.page.locator('.campaign-member-name')).toHaveText(['Vex']);

  // The game master sees the new member, with the PDF cell of a browser.
  await openCampaign(page, 'Iron Vale');
  await expect(page.locator('.campaign-members tr')).toHaveText([/Vex\s*PDF/]);
  await page.getByRole('button', { name: 'PDF' }).click();
  await expect(page.getByRole('link', { name: 'Download' })).toBeVisible();

  await openCampaign(player.page, 'Iron Vale');
  await player.page.getByRole('button', { name: 'Remove Vex from the campaign' }).click();
  await expect(player.page.locator('.campaign-members')).toHaveCount(0);
  // Only the membership went: the character and the campaign are both still there.
  const character = await serviceGet(request, player.token, `/frontend/characters/${vex.id}.json`);
  expect(character.body.character?.name).toBe('Vex');
  const fetched = await serviceGet(request, master.token, `/frontend/campaigns/${campaign.id}.json`);
  expect(fetched.body.campaign?.characters).toEqual([]);
  await player.page.context().close();
});

test('someone outside a campaign sees the page to join from, but neither its members nor its rolls', async ({
  page,
  request,
  browser,
  baseURL,
}) => {
  const master = await signedIn(page, request);
  const campaign = await createCampaignFor(request, master.token, 'Closed Table', 'dnd5');
  await memberOf(request, { page, ...master }, campaign, 'Hidden Hero');
  const stranger = await personAt(browser, baseURL as string, request);
  await openCampaigns(stranger.page);
  await stranger.page.getByPlaceholder('Campaign ID').fill(campaign.id);
  await stranger.page.getByRole('button', { name: 'Find' }).click();
  await stranger.page.locator('.campaign-open').filter({ hasText: 'Closed Table' }).click();
  await expect(stranger.page.locator('.campaign-title')).toHaveText('Closed Table');
  await expect(stranger.page.getByRole('button', { name: 'Join campaign' })).toBeVisible();
  await expect(stranger.page.locator('.campaign-members')).toHaveCount(0);
  // The items are refused to someone outside: the Equipment tab says so instead of loading on.
  const equipment = stranger.page.locator('.sheet-layout .equipment-panel');
  await expect(equipment.getByRole('alert')).not.toHaveText('');
  await expect(equipment.locator('.loading-indicator')).toHaveCount(0);
  await expect(equipment.getByRole('button', { name: 'Add items' })).toHaveCount(0);

  // Watched from the socket's creation on: the refusal follows the welcome at once.
  const rejected = new Promise<void>((resolve) => {
    stranger.page.on('websocket', (socket) =>
      socket.on('framereceived', (frame) => {
        if (String(frame.payload).includes('reject_subscription')) resolve();
      }),
    );
  });
  await stranger.page.getByRole('tab', { name: 'Rolls history' }).click();
  await rejected;
  // A rejected subscription stays silent: no message and no alert.
  await expect(stranger.page.locator('.campaign-roll')).toHaveCount(0);
  await expect(stranger.page.locator('.notice-alert')).toHaveCount(0);
  await stranger.page.context().close();
});

test("a campaign that cannot be fetched leaves the page empty, without the last campaign's members or live channel", async ({
  page,
  request,
}) => {
  const master = await signedIn(page, request);
  await createCampaignFor(request, master.token, 'First Light', 'dnd5');
  const vanished = await createCampaignFor(request, master.token, 'Vanished', 'dnd5');
  await openCampaign(page, 'First Light');
  const confirmed = new Promise<PageSocket>((resolve) => {
    page.on('websocket', (socket) =>
      socket.on('framereceived', (frame) => {
        if (String(frame.payload).includes('confirm_subscription')) resolve(socket);
      }),
    );
  });
  await page.getByRole('tab', { name: 'Rolls history' }).click();
  const socket = await confirmed;

  // Gone behind the page's back: the list still offers it, the fetch fails.
  const removed = await request.delete(
    `/frontend/campaigns/${vanished.id}.json?platform=web&version=0.4.36`,
    {
      headers: { Authorization: `Bearer ${master.token}` },
    },
  );
  expect(removed.ok()).toBe(true);
  const closed = socket.waitForEvent('close');
  const fetched = page.waitForResponse((r) => r.url().includes(`/frontend/campaigns/${vanished.id}.json`));
  await page.locator('.campaign-open').filter({ hasText: 'Vanished' }).click();
  expect((await fetched).ok()).toBe(false);
  await expect(page.locator('.notice-alert')).not.toHaveCount(0);
  await expect(page.locator('.campaign-title')).toHaveCount(0);
  await expect(page.locator('.campaign-page')).not.toContainText('First Light');
  await closed;
});

test('deleting a campaign asks first, and Cancel keeps it', async ({ page, request }) => {
  const master = await signedIn(page, request);
  const campaign = await createCampaignFor(request, master.token, 'Short Story', 'fate');
  await createCampaignFor(request, master.token, 'Long Story', 'fate');
  await openCampaign(page, 'Short Story');
  // A Fate campaign has no item groups, but its members, rolls and notes are there.
  await expect(page.locator('.sheet-layout').getByRole('tab')).toHaveText([
    'Equipment',
    'Rolls history',
    'Notes',
  ]);
  await expect(page.getByRole('button', { name: 'Add items' })).toHaveCount(0);

  const menu = page.getByRole('button', { name: 'Actions: Short Story' });
  await menu.click();
  await page.getByRole('menuitem', { name: 'Delete' }).click();
  const dialog = page.getByRole('dialog', { name: 'Deleting campaign' });
  await expect(dialog).toContainText('Are you sure you want to delete this campaign?');
  await dialog.getByRole('button', { name: 'Cancel' }).click();
  await expect(page.locator('.campaign-item')).toHaveCount(2);

  await menu.click();
  await page.getByRole('menuitem', { name: 'Delete' }).click();
  await dialog.getByRole('button', { name: 'Delete' }).click();
  await expect(dialog).toHaveCount(0);
  await expect(page.locator('.campaign-item')).toHaveText([/Long Story/]);
  // The page of the deleted campaign closes with it.
  await expect(page.locator('.campaign-title')).toHaveCount(0);
  const gone = await serviceGet(request, master.token, `/frontend/campaigns/${campaign.id}.json`);
  expect(gone.body.errors_list).toBeTruthy();
});

async function seriousViolations(page: Page) {
  const { violations } = await new AxeBuilder({ page }).analyze();
  return violations
    .filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

test('on a narrow window the campaign page has tabs and a way back, and no serious accessibility violation', async ({
  page,
  request,
}) => {
  await page.setViewportSize({ width: 700, height: 900 });
  const master = await signedIn(page, request);
  await createCampaignFor(request, master.token, 'Pocket Game', 'dc20');
  await openCampaigns(page);
  expect(await seriousViolations(page)).toEqual([]);
  await page.locator('.campaign-open').filter({ hasText: 'Pocket Game' }).click();
  await expect(page.getByRole('heading', { name: 'Pocket Game', level: 1 })).toBeVisible();
  await expect(page.getByRole('tab')).toHaveText(['Characters', 'Equipment', 'Rolls history', 'Notes']);
  await expect(page.locator('.campaign-title')).toHaveText('Pocket Game');
  expect(await seriousViolations(page)).toEqual([]);
  await page.getByRole('button', { name: 'Back' }).click();
  await expect(page.getByRole('heading', { name: 'Campaigns' })).toBeVisible();
});

test('the game master adds an item to the campaign and sends it to a member character', async ({
  page,
  request,
  browser,
  baseURL,
}) => {
  const master = await signedIn(page, request);
  const campaign = await createCampaignFor(request, master.token, 'Loot Run', 'dnd5');
  const player = await personAt(browser, baseURL as string, request);
  const bruenor = await memberOf(request, player, campaign, 'Bruenor');
  const catalogue = await serviceGet(request, master.token, '/frontend/dnd5/items.json');
  const weapon = (catalogue.body.items as Array<{ name: string; kind: string }>).find((item) =>
    item.kind.includes('weapon'),
  );
  if (!weapon) throw new Error('the D&D 5 catalogue has no weapon');

  await openCampaign(page, 'Loot Run');
  await page.getByRole('button', { name: 'Add items' }).click();
  // The campaign's groups of D&D, with weight and cost columns.
  await expect(page.getByRole('button', { name: 'Weapon', exact: true })).toBeVisible();
  await expect(page.getByRole('button', { name: "Artisan's tools", exact: true })).toBeVisible();
  await page.getByPlaceholder('Search by name (from 3 characters)').fill(weapon.name);
  await page
    .getByRole('button', { name: `Add ${weapon.name}`, exact: true })
    .first()
    .click();
  await expect(page.locator('.notice')).toHaveText(['Item is added']);
  await page.getByRole('button', { name: 'Back' }).click();

  const hidden = page.getByRole('region', { name: 'DM storage' });
  await expect(hidden).toContainText(weapon.name);
  await hidden.getByRole('button', { name: 'Send' }).first().click();
  const dialog = page.getByRole('dialog');
  await dialog.getByRole('button', { name: /^Select character/ }).click();
  await dialog.getByRole('option', { name: 'Bruenor', exact: true }).click();
  await dialog.getByRole('button', { name: 'Send item' }).click();
  await expect(dialog).toHaveCount(0);
  await expect(hidden).not.toContainText(weapon.name);

  const items = await serviceGet(request, player.token, `/frontend/dnd5/characters/${bruenor.id}/items.json`);
  expect((items.body.items as Array<{ name: string }>).map((item) => item.name)).toContain(weapon.name);

  // A player sees the shared storage only.
  await openCampaign(player.page, 'Loot Run');
  await expect(player.page.getByRole('region', { name: 'Shared storage' })).toBeVisible();
  await expect(player.page.getByRole('region', { name: 'DM storage' })).toHaveCount(0);
  await player.page.context().close();
});
