import { expect, test } from './fixtures';
import { createUser, withStoredSettings } from './users';

test.describe('main layout', () => {
  test.beforeEach(async ({ page, request }) => {
    const { token } = await createUser(request);
    await withStoredSettings(page, { TomewrightAccessToken: token });
  });

  test('stands alone below 768 pixels and beside the page area from 768 on', async ({ page }) => {
    await page.setViewportSize({ width: 767, height: 700 });
    await page.goto('/');
    const panel = page.locator('.navigation-panel');
    await expect(panel).toBeVisible();
    await expect(page.locator('.page-area')).toHaveCount(0);
    expect((await panel.boundingBox())?.width).toBe(767);
    await expect(page.getByRole('button', { name: 'Back' })).toHaveCount(0);

    await page.setViewportSize({ width: 768, height: 700 });
    await expect(page.locator('.page-area')).toBeVisible();
    const panelBox = await panel.boundingBox();
    const pageBox = await page.locator('.page-area').boundingBox();
    expect(panelBox?.width).toBe(384);
    expect(pageBox?.x).toBe(384);
    expect(pageBox?.width).toBe(768 - 384);
    await expect(page.getByRole('button', { name: 'Back' })).toHaveCount(0);
  });

  test('switches sections from the bottom bar and marks the current one', async ({ page }) => {
    await page.goto('/');
    const bar = page.getByRole('navigation', { name: 'Sections' });
    // Icons only; the settings button carries the badge of the new account's welcome notification.
    await expect(bar.getByRole('button')).toHaveText(['', '', '', '1']);
    await bar.getByRole('button', { name: 'Campaigns' }).click();
    await expect(page.getByRole('heading', { name: 'Campaigns' })).toBeVisible();
    await expect(bar.getByRole('button', { name: 'Campaigns' })).toHaveAttribute('aria-current', 'true');
    await bar.getByRole('button', { name: 'Characters list' }).press('Tab');
    await page.keyboard.press('Enter');
    await expect(page.getByRole('heading', { name: 'Campaigns' })).toBeVisible();
    await bar.getByRole('button', { name: 'Settings' }).focus();
    await page.keyboard.press('Enter');
    await expect(page.getByRole('heading', { name: 'Settings' })).toBeVisible();
  });

  for (const [count, badge] of [
    [3, '3'],
    [0, null],
  ] as const) {
    test(`shows ${badge ? 'a badge of' : 'no badge for'} ${count} unread notifications`, async ({ page }) => {
      await page.route('**/frontend/users/notifications/unread.json?*', (route) =>
        route.fulfill({ json: { unread: count } }),
      );
      await page.goto('/');
      const settings = page
        .getByRole('navigation', { name: 'Sections' })
        .getByRole('button', { name: /^Settings/ });
      await expect(settings).toBeVisible();
      if (badge) {
        await expect(settings.locator('.unread-badge')).toHaveText(badge);
        await expect(settings).toHaveAccessibleName(`Settings, ${count} unread notifications`);
      } else {
        await expect(settings.locator('.unread-badge')).toHaveCount(0);
      }
    });
  }

  test('uses the stored dark scheme before the service has said anything about the user', async ({
    page,
  }) => {
    await withStoredSettings(page, { ColorSchema: 'dark' });
    let release: () => void = () => {};
    const held = new Promise<void>((done) => {
      release = done;
    });
    await page.route('**/frontend/users/info.json?*', async (route) => {
      await held;
      await route.continue();
    });
    await page.goto('/');
    const layout = page.locator('.main-layout');
    await expect(layout).toHaveClass(/\bdark\b/);
    await expect(layout).toHaveCSS('background-color', 'rgb(58, 58, 58)');
    await expect(page.locator('.navigation-bar')).toHaveCSS('background-color', 'rgb(71, 71, 71)');
    // The service's word wins once it arrives: the new user's scheme is light.
    release();
    await expect(layout).not.toHaveClass(/\bdark\b/);
  });
});
