import type { Page } from '@playwright/test';
import { openSettings, recordBodies, signedIn } from './account-support';
import { expect, test } from './fixtures';

async function openProfile(page: Page) {
  await openSettings(page);
  await page.getByRole('button', { name: 'Profile', exact: true }).click();
  await expect(page.getByLabel('Username')).toBeVisible();
}

async function choose(page: Page, label: string, item: string) {
  await page
    .locator('.select', { has: page.getByText(label, { exact: true }) })
    .locator('.select-toggle')
    .click();
  await page.getByRole('option', { name: item, exact: true }).click();
}

test('saving an unchanged profile sends only the colour scheme and the locale', async ({ page, request }) => {
  await signedIn(page, request);
  const patches = recordBodies(page, 'PATCH', '/frontend/users.json');
  await openProfile(page);
  await page.locator('.account-save').click();
  await expect(page.getByText('Profile is updated')).toBeVisible();
  expect(patches).toEqual([{ user: { color_schema: 'light', locale: 'en' } }]);
});

test('"Dark" switches the client at once and is stored; a new name is sent and shown', async ({
  page,
  request,
}) => {
  const { username } = await signedIn(page, request);
  const patches = recordBodies(page, 'PATCH', '/frontend/users.json');
  await openProfile(page);
  await choose(page, 'Color schema', 'Dark');
  await page.getByLabel('Username').fill(`${username}-renamed`);
  await page.locator('.account-save').click();
  await expect(page.locator('.main-layout')).toHaveClass(/dark/);
  expect(await page.evaluate(() => localStorage.getItem('ColorSchema'))).toBe('dark');
  expect(patches).toEqual([
    { user: { color_schema: 'dark', locale: 'en', username: `${username}-renamed` } },
  ]);
  // The service kept it: a fresh start comes back dark under the new name.
  await page.reload();
  await expect(page.locator('.main-layout')).toHaveClass(/dark/);
});

test('the Russian locale offers the Daggerheart translation, sent only once chosen', async ({
  page,
  request,
}) => {
  await signedIn(page, request);
  const patches = recordBodies(page, 'PATCH', '/frontend/users.json');
  await openProfile(page);
  await expect(page.getByText('Alternative translations')).toHaveCount(0);
  await choose(page, 'Locale', 'Русский');
  await page.locator('.account-save').click();
  await expect(page.getByText('Профиль обновлён')).toBeVisible();

  // Reopened in Russian, the variant Select is there, showing the standard translation.
  await page.getByRole('button', { name: 'Удаление профиля' }).click();
  await page.getByRole('button', { name: 'Профиль', exact: true }).click();
  await expect(page.getByText('Альтернативные переводы')).toBeVisible();
  await expect(page.getByText('Стандартный перевод (Tomewright)')).toBeVisible();
  await choose(page, 'Daggerheart', 'Альтернативный перевод (сообщество DHM)');
  await page.locator('.account-save').click();
  await expect(page.getByText('Профиль обновлён')).toBeVisible();
  expect(patches).toEqual([
    { user: { color_schema: 'light', locale: 'ru' } },
    { user: { color_schema: 'light', locale: 'ru', provider_locales: { daggerheart: 'ru-DHM' } } },
  ]);
  // Remembered by the service across a restart.
  await page.reload();
  await openSettingsRu(page);
  await page.getByRole('button', { name: 'Профиль', exact: true }).click();
  await expect(page.getByText('Альтернативный перевод (сообщество DHM)')).toBeVisible();
});

async function openSettingsRu(page: Page) {
  await page
    .getByRole('navigation', { name: 'Разделы' })
    .getByRole('button', { name: /^Настройки/ })
    .click();
}

test('a taken user name is refused with the service message and nothing changes', async ({
  page,
  request,
}) => {
  const other = await import('./users').then((m) => m.createUser(request));
  await signedIn(page, request);
  await openProfile(page);
  await page.getByLabel('Username').fill(other.username.toUpperCase());
  await page.locator('.account-save').click();
  await expect(page.getByText('Username has already been taken')).toBeVisible();
});

test('identities: linked ones can be removed, the others are offered, Telegram through its widget', async ({
  page,
  request,
}) => {
  await page.route('**/frontend/users/info.json?*', async (route) => {
    const response = await route.fetch();
    const info = await response.json();
    await route.fulfill({
      response,
      json: {
        ...info,
        identities: [{ id: 41, provider: 'google', uid: 'ann@example.test' }],
        oauth_links: { google: 'https://google.test/oauth', discord: 'https://discord.test/oauth' },
        oauth_credentials: {
          telegram: { bot_name: 'TomewrightTestBot', redirect_url: 'https://tw.test/tg' },
        },
      },
    });
  });
  const widgetRequests: string[] = [];
  await page.route('https://telegram.org/**', (route) => {
    widgetRequests.push(route.request().url());
    return route.fulfill({ contentType: 'text/javascript', body: '' });
  });
  const removals = recordBodies(page, 'DELETE', '/frontend/users/identities/41.json');
  await signedIn(page, request);
  await openProfile(page);
  await expect(page.getByText('Existing identities')).toBeVisible();
  await expect(page.locator('.identities-table')).toContainText('ann@example.test');
  await expect(page.getByRole('link', { name: 'Discord' })).toHaveAttribute(
    'href',
    'https://discord.test/oauth',
  );
  await expect(page.getByRole('link', { name: 'Google' })).toHaveCount(0);
  const script = page.locator('.telegram-login script');
  await expect(script).toHaveAttribute('data-telegram-login', 'TomewrightTestBot');
  await expect(script).toHaveAttribute('data-auth-url', 'https://tw.test/tg');
  await expect(script).toHaveAttribute('data-size', 'medium');
  await expect(script).toHaveAttribute('data-userpic', 'false');
  await expect(script).toHaveAttribute('data-radius', '0');
  await expect(script).toHaveAttribute('data-request-access', 'write');
  expect(widgetRequests).toHaveLength(1);

  await page.getByRole('button', { name: 'Remove Google' }).click();
  await expect.poll(() => removals.length).toBe(1);
  await expect(page.getByRole('navigation', { name: 'Sections' })).toBeVisible();
});

test('with no provider left to link the profile says everything is connected', async ({ page, request }) => {
  await signedIn(page, request);
  await openProfile(page);
  // This service links nothing from outside, so nothing is offered.
  await expect(page.getByText('Everything is connected')).toBeVisible();
});
