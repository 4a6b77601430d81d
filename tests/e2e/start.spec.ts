import { expect, test } from './fixtures';

test('the start page mounts the client and shows the loading text', async ({ page }) => {
  const response = await page.goto('/');
  expect(response?.status()).toBe(200);
  await expect(page).toHaveTitle('Tomewright');
  await expect(page.locator('body#tomewright_app_body > #root')).toHaveText('Loading screen');
  await expect(page.locator('html')).toHaveAttribute('lang', 'en');
});

test('an unknown address falls back to the start page', async ({ page }) => {
  await page.goto('/characters/some/deep/link');
  await expect(page.locator('#root')).toHaveText('Loading screen');
});
