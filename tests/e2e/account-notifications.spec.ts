import { openSettings, recordBodies, signedIn } from './account-support';
import { expect, test } from './fixtures';

test('opening the notifications shows the unread one open and removes the badge', async ({
  page,
  request,
}) => {
  await signedIn(page, request);
  const settings = page
    .getByRole('navigation', { name: 'Sections' })
    .getByRole('button', { name: /^Settings/ });
  await expect(settings.locator('.unread-badge')).toHaveText('1');
  await openSettings(page);
  await page.getByRole('button', { name: /Notifications/ }).click();
  const entry = page.locator('.collapsible');
  await expect(entry).toHaveCount(1);
  await expect(entry.locator('.collapsible-title')).toHaveAttribute('aria-expanded', 'true');
  await expect(entry).toContainText('Welcome to Tomewright!');
  await expect(entry).toContainText(/\d{4}-\d{2}-\d{2} \d{2}:\d{2} UTC/);
  await expect(settings.locator('.unread-badge')).toHaveCount(0);
  // Read now: a later visit shows it closed.
  await page.reload();
  await openSettings(page);
  await page.getByRole('button', { name: /Notifications/ }).click();
  await expect(page.locator('.collapsible-title')).toHaveAttribute('aria-expanded', 'false');
});

test('feedback: an empty text sends nothing, a text is sent, thanked for and cleared', async ({
  page,
  request,
}) => {
  await signedIn(page, request);
  const sent = recordBodies(page, 'POST', '/frontend/users/feedbacks.json');
  await openSettings(page);
  await page.getByRole('button', { name: 'Feedback' }).click();
  await page.locator('.account-save').click();
  await page.waitForTimeout(300);
  expect(sent).toEqual([]);
  await page.getByLabel('Feedback').fill('The dice bot is great');
  await page.locator('.account-save').click();
  await expect(page.getByText('Feedback is added, thank you very much for using Tomewright!')).toBeVisible();
  await expect(page.getByLabel('Feedback')).toHaveValue('');
  expect(sent).toEqual([{ value: 'The dice bot is great' }]);
});

test('the bot page lists commands and answers in order, refusals as text', async ({ page, request }) => {
  await signedIn(page, request);
  await page
    .getByRole('navigation', { name: 'Sections' })
    .getByRole('button', { name: 'Bot commands' })
    .click();
  const input = page.getByPlaceholder('Bot commands');
  await input.fill('/roll d6 2');
  await input.press('Enter');
  await expect(page.locator('.bot-entry')).toHaveCount(2);
  await expect(input).toHaveValue('');
  await input.fill('/dance');
  await input.press('Enter');
  const entries = page.locator('.bot-entry');
  await expect(entries).toHaveCount(4);
  await expect(entries.nth(0)).toHaveText('/roll d6 2');
  await expect(entries.nth(0)).toHaveClass(/bot-user/);
  await expect(entries.nth(1)).toHaveText(/^Rolls: d6 [1-6]Total: [3-8]$/);
  await expect(entries.nth(1).locator('b')).toHaveCount(2);
  await expect(entries.nth(2)).toHaveText('/dance');
  await expect(entries.nth(3)).toHaveText('/dance: Unknown command: /dance');

  await input.fill('/help');
  await input.press('Enter');
  await expect(entries.nth(5).locator('li')).toHaveCount(9);
  await expect(page.getByText('List of available commands you can check')).toBeVisible();
  const here = page.getByRole('link', { name: 'here' });
  await expect(here).toHaveAttribute('href', '/frontend/bot-commands');
  const popup = page.waitForEvent('popup');
  await here.click();
  await expect(await popup).toHaveURL(/\/frontend\/bot-commands$/);
  await expect((await popup).getByText('/plotRoll 1')).toBeVisible();
});

test('bot answers are sanitised markup', async ({ page, request }) => {
  await signedIn(page, request);
  await page.route('**/frontend/bots.json?*', (route) =>
    route.fulfill({
      json: {
        result:
          '<p><b>17</b></p><img src="x" onerror="window.__pwned = true"><script>window.__pwned = true</script>',
      },
    }),
  );
  await page
    .getByRole('navigation', { name: 'Sections' })
    .getByRole('button', { name: 'Bot commands' })
    .click();
  const input = page.getByPlaceholder('Bot commands');
  await input.fill('/roll d20');
  await input.press('Enter');
  const answer = page.locator('.bot-entry').nth(1);
  await expect(answer.locator('b')).toHaveText('17');
  await expect(answer.locator('script')).toHaveCount(0);
  await expect(answer.locator('img')).not.toHaveAttribute('onerror');
  expect(await page.evaluate(() => (window as unknown as { __pwned?: boolean }).__pwned)).toBeUndefined();
});

test('an unreachable service answers the bot page with the single internal-error line', async ({
  page,
  request,
}) => {
  await signedIn(page, request);
  await page.route('**/frontend/bots.json?*', (route) => route.abort('connectionrefused'));
  await page
    .getByRole('navigation', { name: 'Sections' })
    .getByRole('button', { name: 'Bot commands' })
    .click();
  const input = page.getByPlaceholder('Bot commands');
  await input.fill('/roll d20');
  await input.press('Enter');
  await expect(page.locator('.bot-entry').nth(1)).toHaveText(
    'Internal server error, an error report has been sent to the developer!',
  );
});
