import { type ChildProcess, spawn } from 'node:child_process';
import { closeSync, mkdirSync, mkdtempSync, openSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join, resolve } from 'node:path';
import { createInterface } from 'node:readline';
import { test as base } from '@playwright/test';

const root = resolve(import.meta.dirname, '../..');
// Builds kept elsewhere can be tested while build/ and dist/ are being rebuilt.
const serviceBinary =
  process.env.TOMEWRIGHT_E2E_SERVICE_BINARY ?? join(root, 'build/service/tomewright-service');
const webRoot = process.env.TOMEWRIGHT_E2E_WEB_ROOT ?? join(root, 'dist');

export interface StandInService {
  /** Base address, e.g. http://127.0.0.1:40123 */
  url: string;
  dataDir: string;
}

// The service's access log is thousands of lines a run: it goes to a file per service, and a
// test's share of it is shown only when that test fails.
const logDir = join(root, 'test-results', 'service-logs');
const serviceLogs: string[] = [];

function logSizes(): Map<string, number> {
  return new Map(serviceLogs.map((path) => [path, statSync(path, { throwIfNoEntry: false })?.size ?? 0]));
}

/** What the services of this worker wrote since `sizes` was taken, the last lines of each log. */
function logsSince(sizes: Map<string, number>, lines = 200): string {
  const parts: string[] = [];
  for (const path of serviceLogs) {
    let text: string;
    try {
      text = readFileSync(path)
        .subarray(sizes.get(path) ?? 0)
        .toString('utf8');
    } catch {
      // Another run started in this folder cleared its output folder; the log is gone.
      continue;
    }
    if (!text.trim()) continue;
    const tail = text.trimEnd().split('\n').slice(-lines);
    parts.push(`${basename(path)}:\n${tail.join('\n')}`);
  }
  return parts.join('\n\n');
}

/**
 * Starts a fresh stand-in service with its own data directory on a free loopback port. Its fault
 * switch is on, so a test can make a route fail for real instead of faking the answer.
 */
export async function startService(
  environment: Record<string, string> = {},
  // A restart test starts the service again on the port and data directory it had.
  place: { port?: number; dataDir?: string } = {},
): Promise<{ service: StandInService; child: ChildProcess }> {
  const dataDir = place.dataDir ?? mkdtempSync(join(tmpdir(), 'tomewright-e2e-'));
  mkdirSync(logDir, { recursive: true });
  const logPath = join(logDir, `${basename(dataDir)}-${serviceLogs.length}.log`);
  serviceLogs.push(logPath);
  const log = openSync(logPath, 'a');
  const child = spawn(
    serviceBinary,
    [
      '--listen',
      `127.0.0.1:${place.port ?? 0}`,
      '--data',
      dataDir,
      '--web-root',
      webRoot,
      '--fault-injection',
    ],
    { stdio: ['ignore', 'pipe', log], env: { ...process.env, ...environment } },
  );
  // The child holds its own copy of the descriptor.
  closeSync(log);
  const url = await new Promise<string>((resolveUrl, reject) => {
    const timer = setTimeout(() => reject(new Error('the service did not start within 15 s')), 15_000);
    child.once('exit', (code) => reject(new Error(`the service exited early with status ${code}`)));
    const lines = createInterface({ input: child.stdout as NodeJS.ReadableStream });
    lines.on('line', (line) => {
      const match = /^listening on (http:\/\/\S+)$/.exec(line);
      if (match?.[1]) {
        clearTimeout(timer);
        resolveUrl(match[1]);
      }
    });
  });
  return { service: { url, dataDir }, child };
}

export async function stopService(
  child: ChildProcess,
  dataDir: string,
  options: { keepData?: boolean } = {},
) {
  if (child.exitCode === null) {
    const exited = new Promise((done) => child.once('exit', done));
    child.kill('SIGTERM');
    await exited;
  }
  if (!options.keepData) rmSync(dataDir, { recursive: true, force: true });
}

export const test = base.extend<{ failureLog: undefined }, { service: StandInService }>({
  service: [
    // biome-ignore lint/correctness/noEmptyPattern: Playwright reads the fixture's dependencies from this pattern.
    async ({}, use) => {
      const { service, child } = await startService();
      try {
        await use(service);
      } finally {
        await stopService(child, service.dataDir);
      }
    },
    { scope: 'worker' },
  ],
  baseURL: async ({ service }, use) => use(service.url),
  // A route handler still running when its test ends (a route.fetch in flight, say) is reported
  // as an error of no test and fails the run at random; every handler is ended before the
  // contexts close. Contexts a test opened for a second person close with it, so none of their
  // sockets or requests outlive the test.
  context: async ({ context, browser }, use) => {
    const before = new Set(browser.contexts());
    await use(context);
    const opened = browser.contexts().filter((other) => !before.has(other) && other !== context);
    for (const each of [context, ...opened]) {
      await each.unrouteAll({ behavior: 'ignoreErrors' });
      for (const page of each.pages()) await page.unrouteAll({ behavior: 'ignoreErrors' });
    }
    for (const other of opened) await other.close({ reason: 'Test ended.' });
  },
  failureLog: [
    // biome-ignore lint/correctness/noEmptyPattern: Playwright reads the fixture's dependencies from this pattern.
    async ({}, use, testInfo) => {
      const sizes = logSizes();
      await use(undefined);
      if (testInfo.status === testInfo.expectedStatus) return;
      const text = logsSince(sizes);
      if (text) await testInfo.attach('service log', { body: text, contentType: 'text/plain' });
    },
    { auto: true },
  ],
});

export { expect } from '@playwright/test';
