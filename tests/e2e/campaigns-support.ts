import type { APIRequestContext, Browser, Page } from '@playwright/test';
import { expect } from './fixtures';
import { createCharacter } from './sheet-support';
import { createUser, withStoredSettings } from './users';

const query = '?platform=web&version=0.4.36';

export interface Campaign {
  id: string;
  name: string;
  provider: string;
}

export interface Player {
  page: Page;
  token: string;
  username: string;
}

/** A fresh account in a browser context of its own, as a second person at another computer. */
export async function personAt(
  browser: Browser,
  baseURL: string,
  request: APIRequestContext,
): Promise<Player> {
  const context = await browser.newContext({ baseURL, viewport: { width: 1408, height: 900 } });
  const page = await context.newPage();
  const user = await createUser(request);
  await withStoredSettings(page, { TomewrightAccessToken: user.token });
  return { page, ...user };
}

export async function createCampaignFor(
  request: APIRequestContext,
  token: string,
  name: string,
  provider: string,
): Promise<Campaign> {
  const response = await request.post(`/frontend/campaigns.json${query}`, {
    headers: { Authorization: `Bearer ${token}` },
    data: { campaign: { name, provider } },
  });
  const body = await response.json();
  if (!body.campaign) throw new Error(`creating a campaign failed: ${JSON.stringify(body)}`);
  return body.campaign as Campaign;
}

export async function joinWith(
  request: APIRequestContext,
  token: string,
  campaignId: string,
  characterId: string,
) {
  const response = await request.post(`/frontend/campaigns/${campaignId}/join.json${query}`, {
    headers: { Authorization: `Bearer ${token}` },
    data: { character_id: characterId },
  });
  expect(response.ok()).toBe(true);
}

/** A player's character of the system, already a member of the campaign. */
export async function memberOf(request: APIRequestContext, player: Player, campaign: Campaign, name: string) {
  const character = await createCharacter(request, player.token, campaign.provider, {
    name,
    skip_guide: true,
  });
  await joinWith(request, player.token, campaign.id, character.id);
  return character;
}

export async function serviceGet(request: APIRequestContext, token: string, path: string) {
  const response = await request.get(`${path}${query}`, { headers: { Authorization: `Bearer ${token}` } });
  return { status: response.status(), body: await response.json() };
}

/** Opens the campaigns section of the navigation panel. */
export async function openCampaigns(page: Page) {
  await page.goto('/');
  await page.getByRole('navigation').getByRole('button', { name: 'Campaigns' }).click();
  await expect(page.getByRole('heading', { name: 'Campaigns' })).toBeVisible();
}

export async function openCampaign(page: Page, name: string) {
  await openCampaigns(page);
  await page.locator('.campaign-open').filter({ hasText: name }).click();
  await expect(page.locator('.campaign-title')).toHaveText(name);
}

/** Opens the character's sheet, rolls a free d20 on its dice roller and waits for the bot's answer. */
export async function rollOnSheet(page: Page, character: string) {
  await page.goto('/');
  await page.locator('.character-open').filter({ hasText: character }).click();
  const panel = page.getByRole('complementary', { name: 'Dice roller' });
  await panel.getByRole('button', { name: 'Free roll' }).click();
  const answer = page.waitForResponse((response) => response.url().includes('/frontend/bots/characters/'));
  await panel.getByRole('button', { name: 'Roll', exact: true }).click();
  expect((await answer).ok()).toBe(true);
}
