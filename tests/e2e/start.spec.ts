import { expect, test } from './fixtures';
import { createUser, recordServiceRequests, withStoredSettings } from './users';

test('a first start outside Telegram shows the sign-in page without asking the service anything', async ({
  page,
}) => {
  const requests = recordServiceRequests(page);
  const response = await page.goto('/');
  expect(response?.status()).toBe(200);
  await expect(page).toHaveTitle('Tomewright');
  await expect(page.getByRole('heading', { name: 'Sign in' })).toBeVisible();
  await expect(page.locator('html')).toHaveAttribute('lang', 'en');
  expect(requests).toEqual([]);
});

test('an unknown address falls back to the start page', async ({ page }) => {
  await page.goto('/characters/some/deep/link');
  await expect(page.getByRole('heading', { name: 'Sign in' })).toBeVisible();
});

test('a stored token the service rejects leads to the sign-in page and is removed', async ({ page }) => {
  await withStoredSettings(page, { TomewrightAccessToken: 'no-such-token' });
  await page.goto('/');
  await expect(page.getByRole('heading', { name: 'Sign in' })).toBeVisible();
  expect(await page.evaluate(() => localStorage.getItem('TomewrightAccessToken'))).toBeNull();
  await expect(page.getByRole('navigation')).toHaveCount(0);
});

test('a valid stored token asks once for the count and once for the user, then shows the main layout', async ({
  page,
  request,
}) => {
  const { token } = await createUser(request);
  await withStoredSettings(page, { TomewrightAccessToken: token });
  const requests = recordServiceRequests(page);
  await page.goto('/');
  await expect(page.getByRole('navigation', { name: 'Sections' })).toBeVisible();
  await expect(page.getByRole('heading', { name: 'Characters list' })).toBeVisible();
  await page.waitForLoadState('networkidle');
  // The characters section, shown first, loads its list and the homebrew data once as well.
  expect(requests.sort()).toEqual([
    'GET /frontend/characters.json',
    'GET /frontend/homebrews.json',
    'GET /frontend/users/info.json',
    'GET /frontend/users/notifications/unread.json',
  ]);
});

test('inside Telegram the init data is exchanged for a token', async ({ page, request }) => {
  const { token } = await createUser(request);
  await page.addInitScript(() => {
    (window as unknown as { Telegram: unknown }).Telegram = {
      WebApp: { initData: 'user=%7B%22id%22%3A7%7D&auth_date=1700000000&hash=5f3a%2Bb' },
    };
  });
  let sent: { body: unknown; authorization: string | undefined } | undefined;
  await page.route('**/frontend/auth.json?*', async (route) => {
    sent = { body: route.request().postDataJSON(), authorization: route.request().headers().authorization };
    await route.fulfill({
      json: { access_token: token, locale: 'es', username: 'tg', admin: false, color_schema: 'light' },
    });
  });
  await page.goto('/');
  await expect(page.getByRole('heading', { name: 'Lista de personajes' })).toBeVisible();
  expect(sent).toEqual({
    body: { check_string: 'auth_date=1700000000\nuser={"id":7}', hash: '5f3a+b' },
    authorization: undefined,
  });
});

test('signing up and in through the page reaches the main layout; wrong credentials show the service message', async ({
  page,
  request,
}) => {
  const { username } = await createUser(request);
  let signInBody: unknown;
  page.on('request', (r) => {
    if (r.url().includes('/frontend/signin.json')) signInBody = r.postDataJSON();
  });
  await page.goto('/');
  await page.getByLabel('Username').fill(username);
  await page.getByLabel('Password (minimum 10 characters)').fill('not-the-password');
  await page.locator('.sign-in-submit').click();
  await expect(page.locator('.notice-alert')).toHaveCount(1);
  expect(signInBody).toEqual({ user: { username, password: 'not-the-password' }, platform: null });
  await expect(page.getByLabel('Username')).toHaveValue(username);

  await page.getByRole('button', { name: 'Sign up' }).click();
  await expect(page.getByRole('heading', { name: 'Sign up' })).toBeVisible();
  await page.getByLabel('Username').fill(`${username}-new`);
  await page.getByLabel('Password (minimum 10 characters)').fill('a-long-enough-password');
  await page.getByLabel('Password confirmation').fill('a-long-enough-password');
  await page.getByLabel('Password confirmation').press('Enter');
  await expect(page.getByRole('navigation', { name: 'Sections' })).toBeVisible();
  expect(await page.evaluate(() => localStorage.getItem('TomewrightAccessToken'))).toBeTruthy();
  // The browser keeps no host and no password of its own.
  expect(await page.evaluate(() => Object.keys(localStorage).sort())).toEqual([
    'ColorSchema',
    'TomewrightAccessToken',
  ]);
});
