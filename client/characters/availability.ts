import type { Provider } from './providers';

export type MenuAction = 'delete' | 'reset' | 'share' | 'pdf';

const withPdf: ReadonlySet<string> = new Set<Provider>(['dnd5', 'dnd2024', 'pathfinder2', 'daggerheart']);
const withShare: ReadonlySet<string> = new Set<Provider>(['pathfinder2', 'daggerheart']);
const withReset: ReadonlySet<string> = new Set<Provider>(['daggerheart']);

/**
 * The entries of a character's menu, in menu order. The PDF is drawn by the page's own
 * renderer, which the desktop shell does not offer.
 */
export function menuActions(provider: string, insideShell: boolean): MenuAction[] {
  const actions: MenuAction[] = ['delete'];
  if (withReset.has(provider)) actions.push('reset');
  if (withShare.has(provider)) actions.push('share');
  if (withPdf.has(provider) && !insideShell) actions.push('pdf');
  return actions;
}
