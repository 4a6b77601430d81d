import type { ShellBridge } from '../core/bridge';

export interface FakeShell extends ShellBridge {
  /** The settings file's contents as the shell holds them after the last save. */
  saved: Map<string, string>;
  credentials: { username: string; password: string } | null;
  calls: Array<{ command: string; args: Record<string, unknown> | undefined }>;
  platform: string;
  /** Commands that reject, as the shell does on a desktop for the bar commands. */
  failing: Set<string>;
  install(): void;
  uninstall(): void;
}

/**
 * An in-memory stand-in of the shell's bridge that behaves like the agreed commands. Its store
 * answers as the shell's does (checked by the same table of cases): the first load reads the
 * file, later loads keep the open copy, and a failing save puts back what the file holds.
 */
export function fakeShell(options: { platform?: string; settings?: Record<string, string> } = {}): FakeShell {
  let working: Map<string, string> | null = null;
  const shell: FakeShell = {
    saved: new Map(Object.entries(options.settings ?? {})),
    credentials: null,
    calls: [],
    platform: options.platform ?? 'linux',
    failing: new Set(),
    async invoke(command, args) {
      shell.calls.push({ command, args });
      if (shell.failing.has(command)) {
        if (command === 'store:save' && working) working = new Map(shell.saved);
        throw new Error(`${command} is not available here`);
      }
      const key = args?.key as string;
      if (command.startsWith('store:') && command !== 'store:load' && !working) {
        throw new Error('the store settings.json is not loaded');
      }
      switch (command) {
        case 'store:load':
          working ??= new Map(shell.saved);
          return null;
        case 'store:get':
          return working?.get(key) ?? null;
        case 'store:set':
          if (args?.value === null) working?.delete(key);
          else working?.set(key, String(args?.value));
          return null;
        case 'store:delete':
          working?.delete(key);
          return null;
        case 'store:save':
          shell.saved = new Map(working);
          return null;
        case 'os:platform':
          return shell.platform;
        case 'credentials:get':
          return shell.credentials;
        case 'credentials:set':
          shell.credentials = { username: String(args?.username), password: String(args?.password) };
          return null;
        case 'credentials:clear':
          shell.credentials = null;
          return null;
        case 'bars:bar_color':
        case 'bars:insets':
          throw new Error('system bars exist only on Android');
        default:
          throw new Error(`unknown command ${command}`);
      }
    },
    install() {
      window.__TOMEWRIGHT__ = shell;
    },
    uninstall() {
      delete window.__TOMEWRIGHT__;
    },
  };
  return shell;
}

/** Replaces fetch with a handler and records what was asked for. */
export function fakeFetch(handler: (url: string, init: RequestInit) => Response | Promise<Response>) {
  const requests: Array<{ url: string; init: RequestInit }> = [];
  const original = globalThis.fetch;
  globalThis.fetch = (async (input: RequestInfo | URL, init: RequestInit = {}) => {
    const url = typeof input === 'string' ? input : input instanceof URL ? input.href : input.url;
    requests.push({ url, init });
    return handler(url, init);
  }) as typeof fetch;
  return {
    requests,
    restore() {
      globalThis.fetch = original;
    },
  };
}

export function jsonResponse(body: unknown, status = 200): Response {
  return new Response(JSON.stringify(body), { status, headers: { 'Content-Type': 'application/json' } });
}
