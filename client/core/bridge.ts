/** What the desktop shell injects into the page before any script of ours runs. */
export interface ShellBridge {
  invoke(command: string, args?: Record<string, unknown>): Promise<unknown>;
}

declare global {
  interface Window {
    __TOMEWRIGHT__?: ShellBridge;
  }
}

/**
 * The shell's command bridge, or nothing in a plain browser or inside Telegram.
 * Looked up on every call rather than once: the shell may inject it after our
 * first module has been evaluated, and tests swap it in and out.
 */
export function shellBridge(): ShellBridge | undefined {
  const bridge = typeof window === 'undefined' ? undefined : window.__TOMEWRIGHT__;
  return bridge && typeof bridge.invoke === 'function' ? bridge : undefined;
}

export function insideShell(): boolean {
  return shellBridge() !== undefined;
}
