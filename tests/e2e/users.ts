import { randomUUID } from 'node:crypto';
import type { APIRequestContext, Page } from '@playwright/test';

export const password = 'correct-horse-battery';

/** Makes a fresh account through the service's own sign-up and returns its name and token. */
export async function createUser(request: APIRequestContext): Promise<{ username: string; token: string }> {
  const username = `player-${randomUUID().slice(0, 8)}`;
  const response = await request.post('/frontend/signup.json?platform=web&version=0.4.36', {
    data: { user: { username, password, password_confirmation: password }, platform: null },
  });
  const body = await response.json();
  if (typeof body.access_token !== 'string') throw new Error(`sign-up failed: ${JSON.stringify(body)}`);
  return { username, token: body.access_token };
}

/** Starts the page with these settings already in local storage, as a returning user would. */
export async function withStoredSettings(page: Page, settings: Record<string, string>) {
  await page.addInitScript((values) => {
    // Only on the first load: a later reload must see what the client itself stored.
    const flag = `seeded:${JSON.stringify(values)}`;
    if (sessionStorage.getItem(flag)) return;
    sessionStorage.setItem(flag, '1');
    for (const [key, value] of Object.entries(values)) localStorage.setItem(key, value);
  }, settings);
}

/** Service requests the page makes, by path. */
export function recordServiceRequests(page: Page): string[] {
  const paths: string[] = [];
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.pathname.startsWith('/frontend/')) paths.push(`${request.method()} ${url.pathname}`);
  });
  return paths;
}
