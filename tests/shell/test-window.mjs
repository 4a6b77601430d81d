// Drives the real shell window through WebKitWebDriver: start page, maximized
// start, the size it restores to, and a clean exit when it is closed.
import assert from 'node:assert/strict';
import { existsSync, readFileSync, rmSync } from 'node:fs';
import { after, before, describe, it } from 'node:test';
import { WebDriver, waitFor } from './webdriver.mjs';
import { screenSize, windowOfProcess, windowProperty } from './x11.mjs';

const driver = new WebDriver(process.env.TOMEWRIGHT_WEBDRIVER_URL);
const statusFile = process.env.TOMEWRIGHT_EXIT_STATUS_FILE;
const launcher = process.env.TOMEWRIGHT_LAUNCHER;

function shellPid() {
  return Number(readFileSync(`${statusFile}.pid`, 'utf8'));
}

function isRunning(pid) {
  try {
    process.kill(pid, 0);
    return true;
  } catch {
    return false;
  }
}

describe('the shell window', { timeout: 90000 }, () => {
  let session;
  let closed = false;

  before(async () => {
    rmSync(statusFile, { force: true });
    rmSync(`${statusFile}.pid`, { force: true });
    session = await driver.newSession({
      'webkitgtk:browserOptions': { binary: launcher, args: ['--automation'] },
    });
  });

  after(async () => {
    if (closed) return;
    // A failed step must not leave the window behind for the next run.
    await session?.delete().catch(() => {});
    if (existsSync(`${statusFile}.pid`) && isRunning(shellPid())) process.kill(shellPid(), 'SIGTERM');
  });

  it('identifies itself to the driver', () => {
    assert.equal(session.capabilities.browserName, 'Tomewright');
    assert.equal(session.capabilities.browserVersion, '0.4.36');
  });

  it('shows the start page from the private scheme', async () => {
    const title = await waitFor(() => session.title(), { what: 'the document title' });
    assert.equal(title, 'Tomewright');
    const root = await session.findElement('#root');
    assert.ok(Object.keys(root).length === 1, 'a #root element is there');
    const [href, bodyId] = await session.executeScript('return [location.href, document.body.id]');
    assert.equal(href, 'tomewright://app/');
    assert.equal(bodyId, 'tomewright_app_body');
  });

  it('serves an unknown address with the start page', async () => {
    await session.call('POST', '/url', { url: 'tomewright://app/characters/42' });
    assert.equal(await session.title(), 'Tomewright');
    assert.equal(await session.executeScript('return location.pathname'), '/characters/42');
    await session.call('POST', '/url', { url: 'tomewright://app/' });
  });

  it('opens maximized, titled and with its icon', async () => {
    const id = await waitFor(() => windowOfProcess(shellPid()), { what: 'the managed window' });
    const state = windowProperty(id, '_NET_WM_STATE');
    assert.match(state, /_NET_WM_STATE_MAXIMIZED_VERT/);
    assert.match(state, /_NET_WM_STATE_MAXIMIZED_HORZ/);
    assert.match(windowProperty(id, '_NET_WM_NAME'), /"Tomewright"/);
    assert.match(windowProperty(id, '_NET_WM_ICON'), /128 x 128/);

    const screen = screenSize();
    const rect = await session.windowRect();
    assert.equal(rect.width, screen.width);
    assert.ok(rect.height > screen.height * 0.9, `height ${rect.height} fills the ${screen.height} px screen`);
  });

  it('restores to 1024 x 780 when it leaves the maximized state', async () => {
    // Set Window Rect with no values restores the window.
    await session.call('POST', '/window/rect', {});
    const id = windowOfProcess(shellPid());
    await waitFor(() => !/MAXIMIZED/.test(windowProperty(id, '_NET_WM_STATE')), { what: 'the window to unmaximize' });
    const [width, height] = await session.executeScript('return [innerWidth, innerHeight]');
    assert.deepEqual([width, height], [1024, 780]);
  });

  it('ends the process with status 0 when the window is closed', async () => {
    const pid = shellPid();
    const handles = await session.closeWindow();
    assert.deepEqual(handles, []);
    await session.delete().catch(() => {});
    closed = true;
    const status = await waitFor(() => existsSync(statusFile) && readFileSync(statusFile, 'utf8').trim(), {
      what: 'the shell to exit',
    });
    assert.equal(status, '0');
    assert.equal(isRunning(pid), false);
  });
});
