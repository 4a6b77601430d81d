import { expect, test } from './fixtures';

test('a signed-out start fetches only what the sign-in page needs', async ({ page }) => {
  const fetched: string[] = [];
  page.on('response', (response) => {
    const url = new URL(response.url());
    if (url.pathname.startsWith('/assets/')) fetched.push(url.pathname);
  });
  await page.goto('/');
  await expect(page.getByRole('heading', { name: 'Sign in' })).toBeVisible();
  await page.waitForLoadState('networkidle');
  const names = fetched.map((path) => path.replace(/^\/assets\//, '').replace(/-[\w-]{8}\.(\w+)$/, '.$1'));
  // The signed-in client, the other dictionaries and the Cyrillic faces wait for their turn.
  expect(names.filter((n) => /MainLayout|^ru\.|^es\.|cyrillic/.test(n))).toEqual([]);
  expect(names).toEqual(
    expect.arrayContaining(['en.js', 'SignInPage.js', 'cascadia-code-latin-300-normal.woff2']),
  );
});
