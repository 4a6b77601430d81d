import { openSettings, query, recordBodies, signedIn, signInThroughService } from './account-support';
import { expect, test } from './fixtures';
import { createUser, password } from './users';

test('the settings menu shows the server, the rows, the community links and the version', async ({
  page,
  request,
}) => {
  await signedIn(page, request);
  await page.evaluate(() => {
    (window as unknown as { opened: string[] }).opened = [];
    window.open = ((url: string) => {
      (window as unknown as { opened: string[] }).opened.push(url);
      return null;
    }) as typeof window.open;
  });
  await openSettings(page);
  await expect(page.getByText('Current server - 127.0.0.1:8765')).toBeVisible();
  await expect(page.getByText('Version 0.4.36, 2026.06.17')).toBeVisible();
  const rows = page.locator('.settings-rows button');
  await expect(rows).toHaveText(['Profile', 'Deleting profile', 'Password', '1Notifications', 'Feedback']);

  await page.getByRole('button', { name: 'Password', exact: true }).click();
  await expect(page.getByLabel('Password confirmation')).toBeVisible();
  await expect(page.getByRole('button', { name: 'Password', exact: true })).toHaveAttribute(
    'aria-current',
    'page',
  );
  await expect(page.getByRole('button', { name: 'Profile', exact: true })).not.toHaveAttribute(
    'aria-current',
  );

  const links = page.locator('.settings-links a');
  await expect(links).toHaveCount(5);
  for (const link of await links.all()) await link.click();
  const opened = await page.evaluate(() => (window as unknown as { opened: string[] }).opened);
  expect(opened).toHaveLength(5);
  for (const url of opened) expect(url).toMatch(/^https:\/\//);
  expect(new Set(opened).size).toBe(5);
});

test('logout revokes the token and returns to the sign-in page', async ({ page, request }) => {
  const { token } = await signedIn(page, request);
  const signOuts = recordBodies(page, 'DELETE', '/frontend/signin.json');
  await openSettings(page);
  await page.getByRole('button', { name: 'Logout' }).click();
  await expect(page.getByRole('heading', { name: 'Sign in' })).toBeVisible();
  expect(signOuts).toHaveLength(1);
  expect(await page.evaluate(() => localStorage.getItem('TomewrightAccessToken'))).toBeNull();
  const info = await request.get(`/frontend/users/info.json${query}`, {
    headers: { Authorization: `Bearer ${token}` },
  });
  expect(info.status()).toBe(401);
});

test('inside Telegram the settings menu has no logout row', async ({ page, request }) => {
  const { token, username } = await createUser(request);
  await page.addInitScript(() => {
    (window as unknown as { Telegram: unknown }).Telegram = {
      WebApp: { initData: 'auth_date=1700000000&user=%7B%22id%22%3A7%7D&hash=00' },
    };
  });
  await page.route('**/frontend/auth.json?*', (route) =>
    route.fulfill({
      json: { access_token: token, locale: 'en', username, admin: false, color_schema: 'light' },
    }),
  );
  await page.goto('/');
  await openSettings(page);
  await expect(page.getByRole('button', { name: 'Profile', exact: true })).toBeVisible();
  await expect(page.getByRole('button', { name: 'Logout' })).toHaveCount(0);
});

test('a new password is saved with the current one, and wrong entries are refused with the service message', async ({
  page,
  request,
}) => {
  const { username } = await signedIn(page, request);
  await openSettings(page);
  await page.getByRole('button', { name: 'Password', exact: true }).click();
  await page.getByLabel('Password (minimum 10 characters)').fill('a new secret!');
  await page.getByLabel('Password confirmation').fill('another one!');
  await page.locator('.account-save').click();
  await expect(page.getByText("Password confirmation doesn't match the password")).toBeVisible();
  await expect(page.getByLabel('Password confirmation')).toHaveValue('another one!');

  // A session alone cannot change the password: the current one is asked for.
  await page.getByLabel('Password confirmation').fill('a new secret!');
  await page.getByLabel('Current password').fill('not my password');
  await page.locator('.account-save').click();
  await expect(page.getByText('Current password is wrong')).toBeVisible();
  expect(await signInThroughService(request, username, password)).toBe(200);

  await page.getByLabel('Current password').fill(password);
  const saved = page.waitForResponse(
    (r) => r.url().includes('/frontend/users.json') && r.request().method() === 'PATCH',
  );
  await page.locator('.account-save').click();
  expect((await saved).status()).toBe(200);
  await expect(page.getByText('User is updated')).toBeVisible();
  expect(await signInThroughService(request, username, 'a new secret!')).toBe(200);
  expect(await signInThroughService(request, username, password)).toBe(422);
});

test('profile deletion asks first, then removes the account and signs out', async ({ page, request }) => {
  const { username } = await signedIn(page, request);
  await openSettings(page);
  await page.getByRole('button', { name: 'Deleting profile' }).click();
  await page.locator('.account-delete').click();
  const dialog = page.getByRole('dialog', { name: 'Deleting profile' });
  await expect(dialog.getByText('Are you sure you want to remove your profile?')).toBeVisible();
  await expect(dialog.getByText('This action is not revertable, add data will be removed.')).toBeVisible();
  await dialog.getByRole('button', { name: 'Cancel' }).click();
  await expect(dialog).toHaveCount(0);
  expect(await signInThroughService(request, username, password)).toBe(200);

  await page.locator('.account-delete').click();
  await page.getByRole('dialog').getByRole('button', { name: 'Delete' }).click();
  await expect(page.getByRole('heading', { name: 'Sign in' })).toBeVisible();
  expect(await page.evaluate(() => localStorage.getItem('TomewrightAccessToken'))).toBeNull();
  expect(await signInThroughService(request, username, password)).toBe(422);
});

test('on a narrow window an account page has a header with the way back', async ({ page, request }) => {
  await page.setViewportSize({ width: 600, height: 800 });
  await signedIn(page, request);
  await openSettings(page);
  await page.getByRole('button', { name: 'Feedback' }).click();
  await expect(page.getByRole('heading', { name: 'Feedback' })).toBeVisible();
  await page.getByRole('button', { name: 'Back' }).click();
  await expect(page.getByRole('heading', { name: 'Settings' })).toBeVisible();
});
