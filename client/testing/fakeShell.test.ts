import { describe, expect, it } from 'vitest';
import { fakeShell } from './fakeShell';
import table from './settingsStoreCases.json';

interface Step {
  command: string;
  args?: Record<string, unknown>;
  result?: unknown;
  fails?: boolean;
}

// The shell's own store tests run this table too: a case that passes here and
// not there means the fake has drifted from the real store.
describe('the fake shell store answers as the real one', () => {
  it.each(table.cases.map((c) => [c.name, c] as const))('%s', async (_name, each) => {
    const shell = fakeShell({ settings: each.file as Record<string, string> });
    for (const step of each.steps as Step[]) {
      const args = { path: 'settings.json', ...step.args };
      const command = `store:${step.command}`;
      if (step.fails) {
        shell.failing.add(command);
        await expect(shell.invoke(command, args)).rejects.toThrow();
        shell.failing.delete(command);
      } else {
        expect(await shell.invoke(command, args), JSON.stringify(step)).toEqual(step.result ?? null);
      }
    }
    expect(Object.fromEntries(shell.saved)).toEqual(each.fileAfter);
  });
});
