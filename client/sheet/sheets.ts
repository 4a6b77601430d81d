import { type Component, lazy } from 'solid-js';
import type { SheetProps } from './types';

// One chunk per system, loaded the first time a character of that system is opened.
const dnd = lazy(() => import('../systems/dnd/Sheet'));

const sheets: Readonly<Record<string, Component<SheetProps>>> = {
  dnd5: dnd,
  dnd2024: dnd,
  pathfinder2: lazy(() => import('../systems/pathfinder2/Sheet')),
  daggerheart: lazy(() => import('../systems/daggerheart/Sheet')),
  dc20: lazy(() => import('../systems/dc20/Sheet')),
  fate: lazy(() => import('../systems/fate/Sheet')),
  cosmere: lazy(() => import('../systems/cosmere/Sheet')),
  fallout: lazy(() => import('../systems/fallout/Sheet')),
  cthulhu7: lazy(() => import('../systems/cthulhu7/Sheet')),
};

/** The sheet of a provider; none for a provider this client does not know. */
export function sheetFor(provider: string | undefined): Component<SheetProps> | undefined {
  return provider !== undefined && Object.hasOwn(sheets, provider) ? sheets[provider] : undefined;
}
