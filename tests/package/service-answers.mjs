// The service unpacked from its package answers as an installed one would: the
// browser build from its web folder, and the catalogues from its data folder.
import assert from 'node:assert/strict';
import { test } from 'node:test';

const base = process.env.TOMEWRIGHT_PACKAGED_SERVICE;
const version = process.env.TOMEWRIGHT_VERSION;

test('the packaged service serves the app and its catalogues', async () => {
  const page = await fetch(`${base}/`);
  assert.equal(page.status, 200);
  assert.match(await page.text(), /<script[^>]+type="module"/);

  const password = 'a long enough password';
  const signup = await fetch(`${base}/frontend/signup.json?platform=web&version=${version}`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({
      user: { username: 'packaged', password, password_confirmation: password },
      platform: null,
    }),
  });
  assert.equal(signup.status, 201, await signup.clone().text());
  const { access_token: token } = await signup.json();
  const headers = { Authorization: `Bearer ${token}` };

  const items = await (await fetch(`${base}/frontend/dnd2024/items.json`, { headers })).json();
  assert.ok(
    items.items.some((item) => item.name === 'Longsword'),
    'the D&D item catalogue is loaded',
  );
  const spells = await (await fetch(`${base}/frontend/dnd5/spells.json`, { headers })).json();
  const fireball = spells.spells.find((spell) => spell.slug === 'fireball' || spell.name === 'Fireball');
  assert.ok(fireball, 'the D&D spell catalogue is loaded');
});
