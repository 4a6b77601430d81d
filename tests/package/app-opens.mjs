// The desktop app unpacked from its package opens its window on the app's own
// page and ends with status 0 when the window is closed.
import assert from 'node:assert/strict';
import { after, test } from 'node:test';
import { abandonShell, closeShell, startShell } from '../shell/shell-session.mjs';

let session;
after(() => abandonShell(session));

test('the packaged app opens its window and closes cleanly', async () => {
  session = await startShell();
  assert.equal(await session.title(), 'Tomewright');
  assert.ok((await session.executeScript('return location.href')).startsWith('tomewright://app/'));
  assert.equal(await closeShell(session), '0');
});
