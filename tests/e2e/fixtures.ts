import { type ChildProcess, spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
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
    { stdio: ['ignore', 'pipe', 'inherit'], env: { ...process.env, ...environment } },
  );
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

export const test = base.extend<object, { service: StandInService }>({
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
});

export { expect } from '@playwright/test';
