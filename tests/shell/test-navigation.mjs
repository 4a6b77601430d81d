// The window never leaves the app: a file dropped onto it, a plain link in
// service markup and a script sending the page elsewhere leave the app's page
// in place; outside addresses reach the desktop's default handler instead.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { pathToFileURL } from 'node:url';
import { abandonShell, shellPid, startShell } from './shell-session.mjs';
import { waitFor } from './webdriver.mjs';
import { screenSize, windowOfProcess } from './x11.mjs';

const openedFile = process.env.TOMEWRIGHT_OPENED_FILE;
const dragTool = process.env.TOMEWRIGHT_DRAG_TOOL;
const handed = () =>
  (existsSync(openedFile) ? readFileSync(openedFile, 'utf8') : '').split('\n').filter(Boolean);

// Drags a file from another X client and drops it at the screen point.
function dropFile(uri, x, y) {
  return new Promise((resolve, reject) => {
    execFile(dragTool, [uri, String(x), String(y)], { timeout: 30000 }, (error, stdout) =>
      error
        ? reject(new Error(`the drag did not happen: ${error.message} ${stdout}`))
        : resolve(stdout.trim()),
    );
  });
}

describe('the window stays on the app', { timeout: 120000 }, () => {
  let session;
  let folder;

  before(async () => {
    folder = mkdtempSync(join(tmpdir(), 'tomewright-drop-'));
    session = await startShell();
    await waitFor(() => windowOfProcess(shellPid()), { what: 'the managed window' });
  });
  after(async () => {
    await abandonShell(session);
    rmSync(folder, { recursive: true, force: true });
  });

  // A mark that lives only as long as this document: if the window ever
  // showed another address, the mark is gone even after coming back.
  const markPage = () => session.executeScript('window.__stillHere = true;');
  const assertStillTheApp = async () => {
    const [href, marked, root] = await session.executeScript(
      "return [location.href, window.__stillHere === true, document.getElementById('root') !== null]",
    );
    assert.deepEqual([href, marked, root], ['tomewright://app/', true, true]);
  };

  it('keeps the app when a file is dropped that the page does not take', async () => {
    rmSync(openedFile, { force: true });
    const dropped = join(folder, 'dropped notes.html');
    writeFileSync(dropped, '<!doctype html><title>Dropped</title><p>not the app</p>');
    await markPage();
    // The page only watches the drag go by; it handles nothing.
    await session.executeScript(`window.__dragSeen = 0;
      document.addEventListener('dragenter', () => { window.__dragSeen += 1; });`);

    const screen = screenSize();
    const outcome = await dropFile(pathToFileURL(dropped).href, screen.width / 2, screen.height / 2);
    assert.ok(['dropped', 'failed'].includes(outcome), outcome);
    // Give a navigation that should not happen the time to happen.
    await new Promise((resolve) => setTimeout(resolve, 1000));
    await assertStillTheApp();
    assert.ok((await session.executeScript('return window.__dragSeen')) > 0, 'the drag reached the page');
    assert.equal(await session.title(), 'Tomewright');
    assert.deepEqual(handed(), [], 'a file is never handed to the system');
  });

  it('hands a plain link in service markup to the default handler and stays', async () => {
    rmSync(openedFile, { force: true });
    await markPage();
    // What the client renders for a note inside the shell: a plain link, no target.
    await session.executeScript(`const note = document.createElement('div');
      note.className = 'markup';
      note.style.cssText = 'position:fixed;top:20px;left:20px;z-index:99999;font-size:24px;background:#fff';
      note.innerHTML = '<p>See <a id="plain" href="https://example.org/rules?page=2">the rules</a></p>';
      document.body.append(note);`);
    const link = await session.findElement('#plain');
    await session.call('POST', `/element/${Object.values(link)[0]}/click`, {});
    await waitFor(() => handed().length > 0, { what: 'the default handler to be called' });
    assert.deepEqual(handed(), ['https://example.org/rules?page=2']);
    await assertStillTheApp();
  });

  it('refuses a script sending it where no handler should go, and hands on the rest', async () => {
    rmSync(openedFile, { force: true });
    await markPage();
    // [address, handed to the system]
    const cases = [
      ['file:///etc/passwd', false],
      ['data:text/html,<title>Elsewhere</title>', false],
      ['about:blank', false],
      ['tomewright-unknown://x/', false],
      ['mailto:ann@example.org', true],
      ['http://example.org/assigned', true],
    ];
    for (const [address] of cases) {
      await session.executeScript('location.assign(arguments[0]);', [address]);
      // One at a time: a second navigation would cancel one still pending.
      await new Promise((resolve) => setTimeout(resolve, 300));
    }
    const expected = cases.filter(([, hand]) => hand).map(([address]) => address);
    await waitFor(() => handed().length >= expected.length, {
      what: `every handed-over address (so far ${handed().join(' ')})`,
    });
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.deepEqual(handed().sort(), expected.sort());
    await assertStillTheApp();
  });
});
