import type { ChildProcess } from 'node:child_process';
import AxeBuilder from '@axe-core/playwright';
import type { Page } from '@playwright/test';
import { sign } from '@telegram-apps/init-data-node';
import { openSettings, signedIn } from './account-support';
import { expect, startService, stopService, test } from './fixtures';
import { createUser, password } from './users';

test('wrong credentials alert for four seconds while the page keeps its values', async ({
  page,
  request,
}) => {
  const { username } = await createUser(request);
  await page.goto('/');
  await page.getByLabel('Username').fill(username);
  await page.getByLabel('Password (minimum 10 characters)').fill('not-the-password');
  await page.locator('.sign-in-submit').click();
  const alert = page.locator('.notice-alert');
  await expect(alert).toHaveText('Wrong username or password');
  const shownAt = Date.now();
  await expect(alert).toHaveCount(0, { timeout: 6000 });
  expect(Date.now() - shownAt).toBeGreaterThan(3000);
  await expect(page.getByLabel('Username')).toHaveValue(username);
  await expect(page.getByLabel('Password (minimum 10 characters)')).toHaveValue('not-the-password');
});

test('an unreachable service gives the single internal-error alert', async ({ page }) => {
  await page.route('**/frontend/signin.json?*', (route) => route.abort('connectionrefused'));
  await page.goto('/');
  await page.getByLabel('Username').fill('anyone');
  await page.getByLabel('Password (minimum 10 characters)').fill('whatever-it-is');
  await page.locator('.sign-in-submit').click();
  await expect(page.locator('.notice-alert')).toHaveText([
    'Internal server error, an error report has been sent to the developer!',
  ]);
});

test('switching modes keeps the user name; a new account signs out and back in', async ({ page }) => {
  const username = `walker-${Date.now()}`;
  await page.goto('/');
  await page.getByRole('button', { name: 'Sign up' }).click();
  await page.getByLabel('Username').fill(username);
  await page.getByRole('button', { name: 'Sign in' }).first().click();
  await expect(page.getByLabel('Password confirmation')).toHaveCount(0);
  await expect(page.getByLabel('Username')).toHaveValue(username);
  await page.getByRole('button', { name: 'Sign up' }).click();
  await expect(page.getByLabel('Username')).toHaveValue(username);
  await page.getByLabel('Password (minimum 10 characters)').fill(password);
  await page.getByLabel('Password confirmation').fill(password);
  await page.locator('.sign-in-submit').click();
  await openSettings(page);
  await page.getByRole('button', { name: 'Logout' }).click();

  await page.getByLabel('Username').fill(username);
  await page.getByLabel('Password (minimum 10 characters)').fill(password);
  await page.locator('.sign-in-submit').click();
  await expect(page.getByRole('navigation', { name: 'Sections' })).toBeVisible();
});

async function seriousViolations(page: Page) {
  const { violations } = await new AxeBuilder({ page }).include('.main-layout').analyze();
  return violations
    .filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

test('the account screens have no serious accessibility violation in either scheme', async ({
  page,
  request,
}) => {
  await signedIn(page, request);
  await openSettings(page);
  await page.getByRole('button', { name: 'Profile', exact: true }).click();
  await expect(page.getByLabel('Username')).toBeVisible();
  expect(await seriousViolations(page)).toEqual([]);
  await page.evaluate(() => document.querySelector('.main-layout')?.classList.add('dark'));
  expect(await seriousViolations(page)).toEqual([]);
  await page
    .getByRole('navigation', { name: 'Sections' })
    .getByRole('button', { name: 'Bot commands' })
    .click();
  await page.getByPlaceholder('Bot commands').fill('/roll d20');
  await page.getByPlaceholder('Bot commands').press('Enter');
  await expect(page.locator('.bot-entry')).toHaveCount(2);
  expect(await seriousViolations(page)).toEqual([]);
});

// The Mini App sign-in against a service that knows a bot token, with init data
// signed by an independent implementation of Telegram's scheme.
test.describe('inside Telegram', () => {
  const botToken = '1234567:E2E-test-token';
  let child: ChildProcess;
  let url: string;
  let dataDir: string;

  test.beforeAll(async () => {
    const started = await startService({ TOMEWRIGHT_TELEGRAM_BOT_TOKEN: botToken });
    child = started.child;
    url = started.service.url;
    dataDir = started.service.dataDir;
  });
  test.afterAll(async () => stopService(child, dataDir));

  async function openAsTelegramUser(page: Page, authDate: Date) {
    const initData = sign(
      { user: { id: 777001, first_name: 'Marta', username: 'marta_tg', language_code: 'es' } },
      botToken,
      authDate,
    );
    await page.addInitScript((data) => {
      (window as unknown as { Telegram: unknown }).Telegram = { WebApp: { initData: data } };
    }, initData);
    await page.goto(`${url}/`);
  }

  test('fresh init data signs in, in the Telegram user language, without a logout row', async ({ page }) => {
    await openAsTelegramUser(page, new Date());
    const sections = page.getByRole('navigation', { name: 'Secciones' });
    await expect(sections).toBeVisible();
    await sections.getByRole('button', { name: /^Ajustes/ }).click();
    await expect(page.getByRole('button', { name: 'Perfil', exact: true })).toBeVisible();
    await expect(page.locator('.settings-logout')).toHaveCount(0);
    await page.getByRole('button', { name: 'Perfil', exact: true }).click();
    await expect(page.getByLabel('Nombre de usuario')).toHaveValue('marta_tg');
    await expect(page.locator('.identities-table')).toContainText('777001');
  });

  test('init data older than a day leads to the sign-in page', async ({ page }) => {
    await openAsTelegramUser(page, new Date(Date.now() - 2 * 24 * 60 * 60 * 1000));
    await expect(page.getByRole('heading', { name: 'Sign in' })).toBeVisible();
  });
});
