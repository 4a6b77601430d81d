// The page bridge in the real window: the commands the client relies on, the
// refusals, protected credentials, persistence across a restart, the origin
// wall, and outside links handed to the desktop's default handler.
import assert from 'node:assert/strict';
import { existsSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { abandonShell, closeShell, isRunning, shellPid, startShell } from './shell-session.mjs';
import { waitFor } from './webdriver.mjs';

const openedFile = process.env.TOMEWRIGHT_OPENED_FILE;
const settingsFile = join(process.env.XDG_DATA_HOME, 'app.tomewright.desktop', 'settings.json');
const store = { path: 'settings.json' };

// Calls the bridge from the page; resolves to { value } or { error }.
function invoke(session, command, args) {
  return session.invoke('return window.__TOMEWRIGHT__.invoke(args[0], args[1]);', [command, args]);
}

describe('the page bridge', { timeout: 120000 }, () => {
  let session;

  before(async () => {
    session = await startShell();
  });
  after(() => abandonShell(session));

  it('answers the commands the client uses', async () => {
    assert.deepEqual(await invoke(session, 'os:platform'), { value: 'linux' });
    assert.deepEqual(await invoke(session, 'store:load', store), { value: null });
    assert.deepEqual(await invoke(session, 'store:get', { ...store, key: 'NeverWritten' }), { value: null });
    assert.deepEqual(await invoke(session, 'store:set', { ...store, key: 'ColorSchema', value: 'dark' }), {
      value: null,
    });
    assert.deepEqual(await invoke(session, 'store:save', store), { value: null });
    assert.deepEqual(await invoke(session, 'store:get', { ...store, key: 'ColorSchema' }), { value: 'dark' });
    assert.deepEqual(JSON.parse(readFileSync(settingsFile, 'utf8')).ColorSchema, 'dark');

    // Desktop has no system bars: both commands the client sends are refused.
    assert.match((await invoke(session, 'bars:bar_color', { color: 'light' })).error, /no system bars/);
    assert.match((await invoke(session, 'bars:insets')).error, /no system bars/);
  });

  it('refuses what is not granted or not well formed, and keeps running', async () => {
    const refusals = [
      ['core:window:close', undefined, /core:window:close is not allowed/],
      ['core:window:set_position', {}, /not allowed/],
      ['opener:open_path', { path: '/etc' }, /not allowed/],
      ['store:drop_everything', store, /not allowed/],
      ['nonsense', undefined, /<service>:<command>/],
      ['store:get', { ...store, key: 42 }, /"key" must be a string/],
      ['store:load', { path: '../../.bashrc' }, /not a store file name/],
      ['opener:open_url', { url: 'file:///etc/passwd' }, /only mailto, tel, http and https/],
      ['opener:open_url', { url: 'https://example.org/', with: 'sh' }, /unexpected argument "with"/],
      ['credentials:set', { username: 'ann' }, /"password" must be a string/],
    ];
    for (const [command, args, pattern] of refusals) {
      const answer = await invoke(session, command, args);
      assert.match(answer.error ?? '', pattern, `${command}: ${JSON.stringify(answer)}`);
    }
    const wrongShape = await session.invoke('return window.__TOMEWRIGHT__.invoke("os:platform", [1, 2]);');
    assert.match(wrongShape.error, /arguments must be an object/);

    assert.ok(isRunning(shellPid()));
    assert.deepEqual(await invoke(session, 'os:platform'), { value: 'linux' });
  });

  it('keeps the remembered sign-in in the keyring, not in the settings file', async () => {
    assert.deepEqual(await invoke(session, 'credentials:clear'), { value: null });
    assert.deepEqual(await invoke(session, 'credentials:get'), { value: null });
    const secret = 'correct horse battery staple';
    assert.deepEqual(await invoke(session, 'credentials:set', { username: 'ann', password: secret }), {
      value: null,
    });
    assert.deepEqual(await invoke(session, 'credentials:get'), {
      value: { username: 'ann', password: secret },
    });
    assert.ok(!readFileSync(settingsFile, 'utf8').includes(secret));
    assert.deepEqual(await invoke(session, 'credentials:clear'), { value: null });
    assert.deepEqual(await invoke(session, 'credentials:get'), { value: null });
  });

  it('never shows a page from another origin, so none can reach the bridge', async () => {
    rmSync(openedFile, { force: true });
    let requests = 0;
    const server = createServer((_request, response) => {
      requests += 1;
      response.writeHead(200, { 'content-type': 'text/html' });
      response.end('<!doctype html><title>Elsewhere</title><p>elsewhere</p>');
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const elsewhere = `http://127.0.0.1:${server.address().port}/`;
    try {
      // Even the driver cannot send the window there: the address goes to the
      // default handler, and the other origin is never asked for anything.
      await session.call('POST', '/url', { url: elsewhere }).catch(() => {});
      await waitFor(() => existsSync(openedFile) && readFileSync(openedFile, 'utf8'), {
        what: 'the default handler to be called',
      });
      assert.equal(readFileSync(openedFile, 'utf8'), `${elsewhere}\n`);
      assert.equal(requests, 0);
      assert.equal(await session.executeScript('return location.href'), 'tomewright://app/');
    } finally {
      server.close();
    }
    assert.deepEqual(await invoke(session, 'os:platform'), { value: 'linux' });
  });

  it('hands outside links to the default handler and leaves same-origin links alone', async () => {
    rmSync(openedFile, { force: true });
    await session.invoke(`
      for (const [id, href] of [['inside', 'tomewright://app/characters'], ['outside', 'https://example.org/help?q=1']]) {
        const link = document.createElement('a');
        Object.assign(link, { id, href, target: '_blank', textContent: id });
        link.style.cssText = 'position:fixed;top:' + (id === 'inside' ? 10 : 60) + 'px;left:10px;z-index:99999;font-size:24px';
        document.body.append(link);
      }`);
    for (const id of ['inside', 'outside']) {
      const element = await session.findElement(`#${id}`);
      await session.call('POST', `/element/${Object.values(element)[0]}/click`, {});
    }
    const opened = await waitFor(() => existsSync(openedFile) && readFileSync(openedFile, 'utf8'), {
      what: 'the default handler to be called',
    });
    assert.equal(opened, 'https://example.org/help?q=1\n');
    assert.equal(await session.executeScript('return location.href'), 'tomewright://app/');
  });

  it('intercepts exactly the clicks the link rules name', async () => {
    rmSync(openedFile, { force: true });
    const cases = [
      // [href, target, click options, handed to the system]
      ['https://example.org/blank', '_blank', {}, true],
      ['https://example.org/ctrl', '', { ctrlKey: true }, true],
      ['mailto:ann@example.org', '', { shiftKey: true }, true],
      ['tel:+34600000000', '_blank', {}, true],
      ['https://example.org/plain', '', {}, false],
      ['https://example.org/middle', '_blank', { button: 1 }, false],
      ['https://example.org/meta', '_blank', { metaKey: true }, false],
      ['https://example.org/alt', '_blank', { altKey: true }, false],
      ['tomewright://app/same-origin', '_blank', { ctrlKey: true }, false],
      ['file:///etc/passwd', '_blank', {}, false],
      ['ftp://example.org/', '_blank', {}, false],
      [null, '_blank', {}, false],
    ];
    const intercepted = await session.invoke(
      `const [cases] = args;
      const results = [];
      // Runs after the shell's listener: records its verdict, then keeps the
      // page where it is whatever the verdict was.
      const record = (event) => { results.push(event.defaultPrevented); event.preventDefault(); };
      window.addEventListener('click', record);
      for (const [href, target, options] of cases) {
        const link = document.createElement('a');
        if (href !== null) link.href = href;
        link.target = target;
        const inner = document.createElement('span');
        link.append(inner);
        document.body.append(link);
        inner.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, composed: true, ...options }));
        link.remove();
      }
      window.removeEventListener('click', record);
      return results;`,
      [cases],
    );
    assert.deepEqual(
      intercepted.value,
      cases.map((c) => c[3]),
    );
    const expected = cases.filter((c) => c[3]).map((c) => c[0]);
    const handed = () =>
      (existsSync(openedFile) ? readFileSync(openedFile, 'utf8') : '').split('\n').filter(Boolean);
    await waitFor(() => handed().length >= expected.length, { what: 'every handed-over address' });
    assert.deepEqual(handed().sort(), expected.sort());
  });

  it('keeps a value written by the page across a restart', async () => {
    const key = 'TomewrightHost';
    assert.deepEqual(await invoke(session, 'store:set', { ...store, key, value: '127.0.0.1:8766' }), {
      value: null,
    });
    assert.deepEqual(await invoke(session, 'store:save', store), { value: null });
    assert.equal(await closeShell(session), '0');

    session = await startShell();
    assert.deepEqual(await invoke(session, 'store:load', store), { value: null });
    assert.deepEqual(await invoke(session, 'store:get', { ...store, key }), { value: '127.0.0.1:8766' });
    // null removes the key, and the removal survives as well.
    await invoke(session, 'store:set', { ...store, key, value: null });
    await invoke(session, 'store:save', store);
    assert.equal(await closeShell(session), '0');
    session = await startShell();
    await invoke(session, 'store:load', store);
    assert.deepEqual(await invoke(session, 'store:has', { ...store, key }), { value: false });
    assert.equal(await closeShell(session), '0');
    session = undefined;
  });
});
