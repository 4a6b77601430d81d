// Starting and stopping the shell under WebKitWebDriver, shared by the
// window test files (which run one after another, never in parallel).
import { existsSync, readFileSync, rmSync } from 'node:fs';
import { WebDriver, waitFor } from './webdriver.mjs';

const driver = new WebDriver(process.env.TOMEWRIGHT_WEBDRIVER_URL);
const statusFile = process.env.TOMEWRIGHT_EXIT_STATUS_FILE;
const launcher = process.env.TOMEWRIGHT_LAUNCHER;

export function shellPid() {
  return Number(readFileSync(`${statusFile}.pid`, 'utf8'));
}

export function isRunning(pid) {
  try {
    process.kill(pid, 0);
    return true;
  } catch {
    return false;
  }
}

export async function startShell() {
  rmSync(statusFile, { force: true });
  rmSync(`${statusFile}.pid`, { force: true });
  const session = await driver.newSession({
    'webkitgtk:browserOptions': { binary: launcher, args: ['--automation'] },
  });
  await waitFor(() => session.title(), { what: 'the start page' });
  return session;
}

// Closes the window as a user would and returns the exit status.
export async function closeShell(session) {
  await session.closeWindow();
  await session.delete().catch(() => {});
  return waitFor(() => existsSync(statusFile) && readFileSync(statusFile, 'utf8').trim(), {
    what: 'the shell to exit',
  });
}

// For after(): a failed step must not leave the window behind.
export async function abandonShell(session) {
  await session?.delete().catch(() => {});
  if (existsSync(`${statusFile}.pid`) && isRunning(shellPid()) && !existsSync(statusFile)) {
    process.kill(shellPid(), 'SIGTERM');
  }
}
