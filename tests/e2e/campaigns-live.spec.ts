import type { Page, WebSocket as PageSocket } from '@playwright/test';
import { WebSocket } from 'ws';
import { createCampaignFor, memberOf, openCampaign, personAt, rollOnSheet } from './campaigns-support';
import { type StandInService, startService, stopService } from './fixtures';
import { test as base, expect, signedIn } from './sheet-support';

/** A service of the test's own, which the test may stop and start again at the same place. */
interface Restartable {
  service: StandInService;
  restart(): Promise<void>;
}

const test = base.extend<{ restartable: Restartable }>({
  // biome-ignore lint/correctness/noEmptyPattern: Playwright reads the fixture's dependencies from this pattern.
  restartable: async ({}, use) => {
    let { service, child } = await startService();
    const handle: Restartable = {
      service,
      async restart() {
        await stopService(child, service.dataDir, { keepData: true });
        ({ service, child } = await startService(
          {},
          { port: Number(new URL(service.url).port), dataDir: service.dataDir },
        ));
      },
    };
    try {
      await use(handle);
    } finally {
      await stopService(child, service.dataDir);
    }
  },
  baseURL: async ({ restartable }, use) => use(restartable.service.url),
});

/**
 * The first campaign channel socket the page opens from now on whose subscription is
 * confirmed; attempts made while the service is down fail and are passed over.
 */
function confirmedChannel(page: Page): Promise<PageSocket> {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('no confirmed channel within 60 s')), 60_000);
    const watch = (socket: PageSocket) => {
      if (new URL(socket.url()).pathname !== '/cable') return;
      socket.on('framereceived', (frame) => {
        if (!String(frame.payload).includes('confirm_subscription')) return;
        clearTimeout(timer);
        page.off('websocket', watch);
        resolve(socket);
      });
    };
    page.on('websocket', watch);
  });
}

const rolls = (page: Page) => page.locator('.campaign-roll');

test("rolls on a player sheet arrive live on the game master's rolls tab, also after a service restart", async ({
  page,
  request,
  browser,
  restartable,
}) => {
  test.setTimeout(120_000);
  const { service } = restartable;
  await page.setViewportSize({ width: 1408, height: 900 });
  const master = await signedIn(page, request);
  const campaign = await createCampaignFor(request, master.token, 'Live Table', 'dnd5');
  const player = await personAt(browser, service.url, request);
  await memberOf(request, player, campaign, 'Bruenor');

  await openCampaign(page, 'Live Table');
  const channel = confirmedChannel(page);
  await page.getByRole('tab', { name: 'Rolls history' }).click();
  const socket = await channel;
  // Loopback host: plain ws, with the token on the address since a browser cannot set headers.
  expect(socket.url()).toBe(`ws://${new URL(service.url).host}/cable?access_token=${master.token}`);
  await expect(rolls(page)).toHaveCount(0);

  await rollOnSheet(player.page, 'Bruenor');
  await expect(rolls(page)).toHaveCount(1);
  await expect(rolls(page).first()).toContainText('Bruenor');
  // The service's message has several lines; each newline is a line break.
  expect(await rolls(page).first().locator('br').count()).toBeGreaterThan(0);

  // The service goes away and comes back on the same address with the same data.
  const recovered = confirmedChannel(page);
  await restartable.restart();
  await recovered;

  await rollOnSheet(player.page, 'Bruenor');
  await expect(rolls(page)).toHaveCount(2);
  // Newest on top: the second roll stands above the first.
  const [first, second] = await Promise.all([
    rolls(page).nth(0).boundingBox(),
    rolls(page).nth(1).boundingBox(),
  ]);
  expect(second?.y ?? 0).toBeLessThan(first?.y ?? 0);

  // Leaving the tab unsubscribes and closes; coming back starts with an empty list.
  const closed = socket.isClosed() ? undefined : socket.waitForEvent('close');
  await page.getByRole('tab', { name: 'Notes' }).click();
  await closed;
  const again = confirmedChannel(page);
  await page.getByRole('tab', { name: 'Rolls history' }).click();
  await again;
  await expect(rolls(page)).toHaveCount(0);
  await player.page.context().close();
});

/** Opens the channel as a bare client would and reports how the service answers. */
function subscribeRaw(url: string, campaignId: string): Promise<string> {
  return new Promise((resolve) => {
    const socket = new WebSocket(url, ['actioncable-v1-json', 'actioncable-unsupported']);
    socket.on('unexpected-response', (_request, response) => resolve(`http ${response.statusCode}`));
    socket.on('error', () => resolve('error'));
    socket.on('message', (data) => {
      const frame = JSON.parse(String(data)) as { type?: string; reason?: string; reconnect?: boolean };
      if (frame.type === 'disconnect') {
        resolve(`disconnect ${frame.reason} reconnect ${frame.reconnect}`);
      } else if (frame.type === 'welcome') {
        const identifier = JSON.stringify({ channel: 'CampaignChannel', campaign_id: campaignId });
        socket.send(JSON.stringify({ command: 'subscribe', identifier }));
      } else if (frame.type === 'confirm_subscription' || frame.type === 'reject_subscription') {
        resolve(frame.type);
        socket.close();
      }
    });
  });
}

test('the channel turns away a missing token for good, and a subscription by someone outside the campaign', async ({
  page,
  request,
  baseURL,
}) => {
  const master = await signedIn(page, request);
  const campaign = await createCampaignFor(request, master.token, 'Private Table', 'dnd5');
  const stranger = await signedIn(page, request);
  const cable = `ws://${new URL(baseURL as string).host}/cable`;

  // Switched, then told not to come back, as Action Cable does: a status code would only make
  // the client's monitor try again and again.
  const unauthorized = 'disconnect unauthorized reconnect false';
  expect(await subscribeRaw(cable, campaign.id)).toBe(unauthorized);
  expect(await subscribeRaw(`${cable}?access_token=not-a-token`, campaign.id)).toBe(unauthorized);
  expect(await subscribeRaw(`${cable}?access_token=${stranger.token}`, campaign.id)).toBe(
    'reject_subscription',
  );
  expect(await subscribeRaw(`${cable}?access_token=${master.token}`, campaign.id)).toBe(
    'confirm_subscription',
  );
});

test('signed out elsewhere, the open rolls tab loses its channel, says so and stops trying', async ({
  page,
  request,
}) => {
  await page.setViewportSize({ width: 1408, height: 900 });
  const master = await signedIn(page, request);
  await createCampaignFor(request, master.token, 'Closed Table', 'dnd5');
  await openCampaign(page, 'Closed Table');
  const channel = confirmedChannel(page);
  await page.getByRole('tab', { name: 'Rolls history' }).click();
  const socket = await channel;
  const opened: string[] = [];
  page.on('websocket', (later) => opened.push(later.url()));

  const closed = socket.waitForEvent('close');
  const signOut = await request.delete('/frontend/signin.json?platform=web&version=0.4.36', {
    headers: { Authorization: `Bearer ${master.token}` },
  });
  expect(signOut.ok()).toBe(true);
  await closed;
  await expect(
    page.getByRole('alert').filter({ hasText: 'Could not connect to the live rolls of the campaign' }),
  ).toBeVisible();
  // Past the library's stale threshold: a running monitor would have reopened by now.
  await page.waitForTimeout(7000);
  expect(opened).toEqual([]);
});
