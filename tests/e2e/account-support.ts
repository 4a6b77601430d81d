import type { APIRequestContext, Page } from '@playwright/test';
import { expect } from './fixtures';
import { createUser, withStoredSettings } from './users';

/** A fresh account, signed in on the page, with the main layout up. */
export async function signedIn(page: Page, request: APIRequestContext) {
  const user = await createUser(request);
  await withStoredSettings(page, { TomewrightAccessToken: user.token });
  await page.goto('/');
  await expect(page.getByRole('navigation', { name: 'Sections' })).toBeVisible();
  return user;
}

export async function openSettings(page: Page) {
  await page
    .getByRole('navigation', { name: 'Sections' })
    .getByRole('button', { name: /^Settings/ })
    .click();
  await expect(page.getByRole('heading', { name: 'Settings' })).toBeVisible();
}

/** The JSON bodies the page sends to one service path, in order. */
export function recordBodies(page: Page, method: string, path: string): unknown[] {
  const bodies: unknown[] = [];
  page.on('request', (r) => {
    if (r.method() === method && new URL(r.url()).pathname === path) bodies.push(r.postDataJSON());
  });
  return bodies;
}

export const query = '?platform=web&version=0.4.36';

export async function signInThroughService(request: APIRequestContext, username: string, password: string) {
  const response = await request.post(`/frontend/signin.json${query}`, {
    data: { user: { username, password }, platform: null },
  });
  return response.status();
}
