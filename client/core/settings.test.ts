import { afterEach, describe, expect, it, vi } from 'vitest';
import { fakeShell } from '../testing/fakeShell';
import { readSetting, writeSetting } from './settings';

afterEach(() => {
  delete window.__TOMEWRIGHT__;
  localStorage.clear();
});

describe.each([
  ['inside the shell', () => fakeShell().install()],
  ['in a browser', () => {}],
])('settings %s', (_where, setUp) => {
  it('reads nothing for a key never written, the written value after a write, and nothing after null', async () => {
    setUp();
    expect(await readSetting('ColorSchema')).toBeNull();
    await writeSetting('ColorSchema', 'dark');
    expect(await readSetting('ColorSchema')).toBe('dark');
    await writeSetting('ColorSchema', null);
    expect(await readSetting('ColorSchema')).toBeNull();
  });
});

describe('settings inside the shell', () => {
  it('saves the store after each write, so the value survives a restart of the shell', async () => {
    const shell = fakeShell();
    shell.install();
    await writeSetting('TomewrightHost', 'ru.test');
    expect(shell.saved.get('TomewrightHost')).toBe('ru.test');
    expect(shell.calls.map((c) => c.command)).toEqual(['store:load', 'store:set', 'store:save']);
  });

  it('logs a failing store and treats it as nothing stored; a failed write keeps the old value', async () => {
    const shell = fakeShell({ settings: { ColorSchema: 'dark' } });
    shell.install();
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    shell.failing.add('store:save');
    await writeSetting('ColorSchema', 'light');
    expect(shell.saved.get('ColorSchema')).toBe('dark');
    expect(await readSetting('ColorSchema')).toBe('dark');
    shell.failing.add('store:load');
    expect(await readSetting('ColorSchema')).toBeNull();
    expect(log).toHaveBeenCalledTimes(2);
    expect(String(log.mock.calls[1]?.[1])).toContain('store:load is not available here');
  });

  it('checks for the shell on every call', async () => {
    localStorage.setItem('ColorSchema', 'light');
    expect(await readSetting('ColorSchema')).toBe('light');
    fakeShell({ settings: { ColorSchema: 'dark' } }).install();
    expect(await readSetting('ColorSchema')).toBe('dark');
  });
});
