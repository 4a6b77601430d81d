// Reads window-manager state with xprop and xwininfo (x11-utils), so the
// tests see what the desktop sees rather than what the program reports.
import { execFileSync } from 'node:child_process';

function run(command, args) {
  return execFileSync(command, args, { encoding: 'utf8', timeout: 10000, stdio: ['ignore', 'pipe', 'pipe'] });
}

export function clientWindowIds() {
  const out = run('xprop', ['-root', '_NET_CLIENT_LIST']);
  const list = out.split('#')[1];
  return list
    ? list
        .split(',')
        .map((id) => id.trim())
        .filter(Boolean)
    : [];
}

export function windowProperty(id, name) {
  return run('xprop', ['-id', id, name]);
}

// The managed top-level window of a process, found by its _NET_WM_PID.
export function windowOfProcess(pid) {
  for (const id of clientWindowIds()) {
    const match = /= (\d+)/.exec(windowProperty(id, '_NET_WM_PID'));
    if (match && Number(match[1]) === pid) return id;
  }
  return undefined;
}

export function screenSize() {
  const out = run('xwininfo', ['-root']);
  return {
    width: Number(/Width: (\d+)/.exec(out)[1]),
    height: Number(/Height: (\d+)/.exec(out)[1]),
  };
}

export function rootProperty(name) {
  return run('xprop', ['-root', name]);
}

// The colour depth of a window: 32 only for a window with an alpha channel.
export function windowDepth(id) {
  return Number(/Depth: (\d+)/.exec(run('xwininfo', ['-id', id]))[1]);
}
