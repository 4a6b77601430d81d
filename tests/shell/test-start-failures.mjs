// The two failure exits of start-up, run without WebDriver.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe, it } from 'node:test';

const binary = process.env.TOMEWRIGHT_BINARY;
// Any core file of the aborting case lands here, not in the checkout.
const workDir = mkdtempSync(join(tmpdir(), 'tomewright-start-'));
after(() => rmSync(workDir, { recursive: true, force: true }));

function launch(environment) {
  const env = { ...process.env, LC_ALL: 'C', ...environment };
  for (const [name, value] of Object.entries(env)) if (value === undefined) delete env[name];
  return spawnSync(binary, [], {
    env,
    cwd: workDir,
    encoding: 'utf8',
    timeout: 30000,
    stdio: ['ignore', 'pipe', 'pipe'],
  });
}

describe('start-up failures', { timeout: 90000 }, () => {
  it('exits 101 with one line and no window when the configuration cannot be built', () => {
    const run = launch({ TOMEWRIGHT_TEST_FAIL_CONFIGURATION: '1' });
    assert.equal(run.status, 101, run.stderr);
    const lines = run.stderr.split('\n').filter(Boolean);
    assert.equal(lines.length, 1, run.stderr);
    assert.match(lines[0], /building the generated configuration failed during creation/);
  });

  it('fails before touching the display, so it needs none', () => {
    // Had it tried to open a window, an unreachable display would end it
    // with the running-failed abort instead.
    const run = launch({
      TOMEWRIGHT_TEST_FAIL_CONFIGURATION: '1',
      DISPLAY: ':9999',
      WAYLAND_DISPLAY: undefined,
    });
    assert.equal(run.status, 101, run.stderr);
    assert.doesNotMatch(run.stderr, /running the application failed/);
  });

  it("says so in the user's language", () => {
    const run = launch({ TOMEWRIGHT_TEST_FAIL_CONFIGURATION: '1', LC_ALL: 'ru_RU.UTF-8' });
    assert.equal(run.status, 101);
    assert.match(run.stderr, /не удалось собрать сгенерированную конфигурацию/);
  });

  it('aborts with a message, and does not hang, without a display', () => {
    const run = launch({ DISPLAY: undefined, WAYLAND_DISPLAY: undefined });
    assert.equal(run.error, undefined, 'finished within the time limit');
    assert.notEqual(run.status, 0);
    assert.equal(run.signal, 'SIGABRT');
    assert.match(run.stderr, /running the application failed/);
  });
});
