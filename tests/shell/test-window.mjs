// Drives the real shell window through WebKitWebDriver: start page, maximized
// start, the frame and state it is configured with, the size it restores to,
// and a clean exit when it is closed.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { abandonShell, closeShell, isRunning, shellPid, startShell } from './shell-session.mjs';
import { waitFor } from './webdriver.mjs';
import { rootProperty, screenSize, windowDepth, windowOfProcess, windowProperty } from './x11.mjs';

describe('the shell window', { timeout: 90000 }, () => {
  let session;

  before(async () => {
    session = await startShell();
  });
  after(() => abandonShell(session));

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
    assert.ok(
      rect.height > screen.height * 0.9,
      `height ${rect.height} fills the ${screen.height} px screen`,
    );
  });

  it('shows the frame, state and actions it is configured with', async () => {
    const id = windowOfProcess(shellPid());
    // Maximizable, minimizable, closable and resizable: the window asks the window manager for
    // exactly these functions (Motif hints: resize 2, move 4, minimize 8, maximize 16, close 32),
    // and the window manager offers each.
    const [flags, functions] = /= (.*)/
      .exec(windowProperty(id, '_MOTIF_WM_HINTS'))[1]
      .split(', ')
      .map(Number);
    assert.equal(flags & 1, 1, 'the window names its functions');
    assert.equal(functions, 2 | 4 | 8 | 16 | 32);
    const actions = windowProperty(id, '_NET_WM_ALLOWED_ACTIONS');
    for (const action of ['MAXIMIZE_HORZ', 'MAXIMIZE_VERT', 'MINIMIZE', 'CLOSE', 'RESIZE', 'MOVE']) {
      assert.match(actions, new RegExp(`_NET_WM_ACTION_${action}\\b`), action);
    }
    // Decorated: the window manager draws a frame with a title bar.
    const [left, right, top, bottom] = /= (.*)/
      .exec(windowProperty(id, '_NET_FRAME_EXTENTS'))[1]
      .split(', ')
      .map(Number);
    assert.ok(top > 0, `a title bar (frame extents ${[left, right, top, bottom]})`);
    // Visible and focused at start.
    assert.match(rootProperty('_NET_ACTIVE_WINDOW'), new RegExp(`window id # ${id}\\b`));
    // Not full screen, above or below others, on every workspace, hidden or out of the task bar.
    const state = windowProperty(id, '_NET_WM_STATE');
    for (const flag of ['FULLSCREEN', 'ABOVE', 'BELOW', 'STICKY', 'SKIP_TASKBAR', 'HIDDEN']) {
      assert.doesNotMatch(state, new RegExp(`_NET_WM_STATE_${flag}\\b`), flag);
    }
    assert.doesNotMatch(windowProperty(id, '_NET_WM_DESKTOP'), /= 4294967295/, 'not on all workspaces');
    // Not transparent: no alpha channel.
    assert.equal(windowDepth(id), 24);
  });

  it('restores to 1024 x 780 when it leaves the maximized state', async () => {
    // Set Window Rect with no values restores the window.
    await session.call('POST', '/window/rect', {});
    const id = windowOfProcess(shellPid());
    await waitFor(() => !/MAXIMIZED/.test(windowProperty(id, '_NET_WM_STATE')), {
      what: 'the window to unmaximize',
    });
    const [width, height] = await session.executeScript('return [innerWidth, innerHeight]');
    assert.deepEqual([width, height], [1024, 780]);
  });

  it('ends the process with status 0 when the window is closed', async () => {
    const pid = shellPid();
    assert.equal(await closeShell(session), '0');
    assert.equal(isRunning(pid), false);
  });
});
