import { expect, startService, stopService, test } from './fixtures';
import { password } from './users';

const query = '?platform=web&version=0.4.36';

// A service of its own: the guesses below must not hold back other tests' sign-ins.
test('after too many wrong passwords the sign-in page says when to try again', async ({ page, request }) => {
  const { service, child } = await startService();
  try {
    const username = 'guessed-at';
    const signUp = await request.post(`${service.url}/frontend/signup.json${query}`, {
      data: { user: { username, password, password_confirmation: password }, platform: null },
    });
    expect(signUp.status()).toBe(201);
    let status = 0;
    for (let guess = 0; status !== 429 && guess < 20; guess += 1) {
      const reply = await request.post(`${service.url}/frontend/signin.json${query}`, {
        data: { user: { username, password: `guess number ${guess}` }, platform: null },
      });
      status = reply.status();
    }
    expect(status).toBe(429);

    // Even the right password is held back for now, with the service's text.
    await page.goto(`${service.url}/`);
    await page.getByLabel('Username').fill(username);
    await page.getByLabel('Password (minimum 10 characters)').fill(password);
    const answer = page.waitForResponse((response) => response.url().includes('/frontend/signin.json'));
    await page.locator('.sign-in-submit').click();
    expect((await answer).status()).toBe(429);
    await expect(page.locator('.notice-alert')).toHaveText(/^Too many attempts\. Try again in \d+ s$/);
    await expect(page.getByLabel('Username')).toHaveValue(username);
  } finally {
    await stopService(child, service.dataDir);
  }
});
