import AxeBuilder from '@axe-core/playwright';
import type { Page } from '@playwright/test';
import { expect, test } from './fixtures';
import { createUser, withStoredSettings } from './users';

async function seriousViolations(page: Page) {
  const { violations } = await new AxeBuilder({ page }).analyze();
  return violations
    .filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

test('the loading screen has no serious accessibility violation', async ({ page }) => {
  // A Telegram sign-in that never answers keeps the loading screen up.
  await page.addInitScript(() => {
    (window as unknown as { Telegram: unknown }).Telegram = { WebApp: { initData: 'auth_date=1&hash=x' } };
  });
  await page.route('**/frontend/auth.json?*', () => {});
  await page.goto('/');
  await expect(page.getByText('Loading screen')).toBeVisible();
  expect(await seriousViolations(page)).toEqual([]);
});

test('the sign-in page has no serious accessibility violation and works from the keyboard', async ({
  page,
}) => {
  await page.goto('/');
  await expect(page.getByRole('heading', { name: 'Sign in' })).toBeVisible();
  expect(await seriousViolations(page)).toEqual([]);
  await page.getByRole('button', { name: 'Sign up' }).click();
  await expect(page.getByLabel('Password confirmation')).toBeVisible();
  expect(await seriousViolations(page)).toEqual([]);
  // The remember box is a real checkbox: Space flips it.
  const remember = page.getByRole('checkbox', { name: 'Remember password' });
  await remember.focus();
  await page.keyboard.press('Space');
  await expect(remember).not.toBeChecked();
});

test('the main layout has no serious accessibility violation in either scheme', async ({ page, request }) => {
  const { token } = await createUser(request);
  await withStoredSettings(page, { TomewrightAccessToken: token });
  await page.goto('/');
  await expect(page.getByRole('navigation', { name: 'Sections' })).toBeVisible();
  expect(await seriousViolations(page)).toEqual([]);
  await page.evaluate(() => document.querySelector('.main-layout')?.classList.add('dark'));
  expect(await seriousViolations(page)).toEqual([]);
});
