// Signing in from the real window: the region choice reaches the chosen
// stand-in and is preselected on the next start; "Remember password" keeps
// the sign-in in the keyring, never in the settings file, and forgets it when
// switched off. The two regions are build settings: the stand-ins listen on
// the development build's region addresses.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { createInterface } from 'node:readline';
import { after, before, describe, it } from 'node:test';
import { abandonShell, closeShell, startShell } from './shell-session.mjs';
import { waitFor } from './webdriver.mjs';

const regions = { eu: '127.0.0.1:8765', ru: '127.0.0.1:8766' };
const serviceBinary = join(dirname(dirname(process.env.TOMEWRIGHT_BINARY)), 'service', 'tomewright-service');
const settingsFile = join(process.env.XDG_DATA_HOME, 'app.tomewright.desktop', 'settings.json');
const password = 'a window test passphrase';

async function startService(listen) {
  const data = mkdtempSync(join(tmpdir(), 'tomewright-shell-account-'));
  const child = spawn(serviceBinary, ['--listen', listen, '--data', data], {
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  const stderr = [];
  child.stderr.on('data', (chunk) => stderr.push(chunk));
  await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`the service on ${listen} did not start`)), 15000);
    child.once('exit', (code) => {
      clearTimeout(timer);
      reject(new Error(`the service on ${listen} exited with ${code}: ${Buffer.concat(stderr)}`));
    });
    createInterface({ input: child.stdout }).on('line', (line) => {
      if (line.startsWith('listening on ')) {
        clearTimeout(timer);
        resolve();
      }
    });
  });
  return {
    async stop() {
      if (child.exitCode === null) {
        const exited = new Promise((resolve) => child.once('exit', resolve));
        child.kill('SIGTERM');
        await exited;
      }
      rmSync(data, { recursive: true, force: true });
    },
  };
}

async function signUp(host, username) {
  const response = await fetch(`http://${host}/frontend/signup.json?platform=web&version=0.4.36`, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({ user: { username, password, password_confirmation: password }, platform: null }),
  });
  assert.equal(response.status, 201, await response.text());
}

// The page is driven through its DOM: the inputs listen to input events, as they do for typing.
const page = {
  text: (session) => session.executeScript('return document.body.innerText'),
  async waitForText(session, text, what = text) {
    return waitFor(async () => (await page.text(session)).includes(text), { what, timeoutMs: 30000 });
  },
  fill: (session, label, value) =>
    session.executeScript(
      `const label = [...document.querySelectorAll('label')].find((l) => l.textContent === arguments[0]);
       const input = document.getElementById(label.htmlFor);
       input.value = arguments[1];
       input.dispatchEvent(new Event('input', { bubbles: true }));`,
      [label, value],
    ),
  value: (session, label) =>
    session.executeScript(
      `const label = [...document.querySelectorAll('label')].find((l) => l.textContent === arguments[0]);
       return document.getElementById(label.htmlFor).value;`,
      [label],
    ),
  click: (session, selector, text) =>
    session.executeScript(
      `const target = [...document.querySelectorAll(arguments[0])].find((e) => !arguments[1] || e.textContent.trim() === arguments[1]);
       target.click();
       return true;`,
      [selector, text ?? null],
    ),
  selectedRegion: (session) =>
    session.executeScript(`return document.querySelector('.select-value')?.textContent`),
};

function settings() {
  return existsSync(settingsFile) ? readFileSync(settingsFile, 'utf8') : '';
}

async function signIn(session, { username, region, remember }) {
  await page.waitForText(session, 'Server region', 'the region Select');
  if (region === 'ru') {
    await page.click(session, '.select-toggle');
    await page.click(session, '[role="option"]', 'RU region');
  }
  if (!remember) await page.click(session, '.toggle input');
  await page.fill(session, 'Username', username);
  await page.fill(session, 'Password (minimum 10 characters)', password);
  await page.click(session, '.sign-in-submit');
  await waitFor(() => session.executeScript('return !!document.querySelector(".navigation-bar")'), {
    what: 'the main layout after signing in',
    timeoutMs: 30000,
  });
}

async function logOut(session) {
  await page.click(session, '.navigation-bar .section-settings');
  await page.waitForText(session, 'Logout', 'the settings menu');
  await page.click(session, '.settings-logout');
  await page.waitForText(session, 'Server region', 'the sign-in page after logging out');
}

describe('signing in from the window', { timeout: 240000 }, () => {
  let session;
  const services = [];

  before(async () => {
    services.push(await startService(regions.eu), await startService(regions.ru));
    // Each account exists in one region only: a sign-in that works tells where it went.
    await signUp(regions.ru, 'ru-player');
    await signUp(regions.eu, 'eu-player');
    rmSync(settingsFile, { force: true });
  });
  after(async () => {
    await abandonShell(session);
    for (const service of services) await service.stop();
    rmSync(settingsFile, { force: true });
  });

  it('sends the sign-in to the chosen region, remembers it in the keyring and preselects both next time', async () => {
    session = await startShell();
    await page.waitForText(session, 'Server region');
    assert.equal(await page.selectedRegion(session), 'EU region');
    await signIn(session, { username: 'ru-player', region: 'ru', remember: true });
    assert.equal(JSON.parse(settings()).TomewrightHost, regions.ru);
    assert.ok(!settings().includes(password), 'the password stays out of settings.json');
    assert.equal(JSON.parse(settings()).UserCredentials, undefined);
    await page.click(session, '.navigation-bar .section-settings');
    await page.waitForText(session, `Current server - ${regions.ru}`);
    await logOut(session);
    assert.equal(await closeShell(session), '0');

    session = await startShell();
    await page.waitForText(session, 'Server region');
    // The stored region arrives through the bridge after the form is drawn.
    await waitFor(async () => (await page.selectedRegion(session)) === 'RU region', {
      what: 'the remembered region',
    });
    await waitFor(async () => (await page.value(session, 'Username')) === 'ru-player', {
      what: 'the remembered user name',
    });
    assert.equal(await page.value(session, 'Password (minimum 10 characters)'), password);
    assert.equal(await closeShell(session), '0');
    session = undefined;
  });

  it('forgets the sign-in when "Remember password" is off', async () => {
    session = await startShell();
    await page.waitForText(session, 'Server region');
    await page.click(session, '.select-toggle');
    await page.click(session, '[role="option"]', 'EU region');
    await page.fill(session, 'Username', '');
    await signIn(session, { username: 'eu-player', region: 'eu', remember: false });
    assert.equal(JSON.parse(settings()).TomewrightHost, regions.eu);
    assert.ok(!settings().includes(password));
    await logOut(session);
    assert.equal(await closeShell(session), '0');

    session = await startShell();
    await page.waitForText(session, 'Server region');
    assert.equal(await page.selectedRegion(session), 'EU region');
    assert.equal(await page.value(session, 'Username'), '');
    assert.equal(await page.value(session, 'Password (minimum 10 characters)'), '');
    assert.equal(await closeShell(session), '0');
    session = undefined;
  });
});
