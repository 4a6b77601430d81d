import type { Dc20Reference } from '../systems/dc20/reference';
import type { Dnd5Reference, Dnd2024Reference } from '../systems/dnd/reference';
import type { FalloutReference } from '../systems/fallout/reference';
import {
  loadDc20Reference,
  loadDndReference,
  loadFalloutReference,
  loadPathfinder2Reference,
} from '../systems/loaders';
import type { Pathfinder2Reference } from '../systems/pathfinder2/reference';

/** The reference tables the list's summaries name keys from; a system not yet loaded is absent. */
export interface SummaryTables {
  readonly dnd5?: Dnd5Reference;
  readonly dnd2024?: Dnd2024Reference;
  readonly pathfinder2?: Pathfinder2Reference;
  readonly dc20?: Dc20Reference;
  readonly fallout?: FalloutReference;
}

type TableSystem = keyof SummaryTables;

// The other systems' summaries use the service's own names or none at all.
const loaders: Readonly<Record<TableSystem, () => Promise<Partial<SummaryTables>>>> = {
  dnd5: async () => ({ dnd5: (await loadDndReference()).dnd5Reference }),
  dnd2024: async () => ({ dnd2024: (await loadDndReference()).dnd2024Reference }),
  pathfinder2: async () => ({ pathfinder2: (await loadPathfinder2Reference()).pathfinder2Reference }),
  dc20: async () => ({ dc20: (await loadDc20Reference()).dc20Reference }),
  fallout: async () => ({ fallout: (await loadFalloutReference()).falloutReference }),
};

const needsTables = (provider: unknown): provider is TableSystem =>
  typeof provider === 'string' && Object.hasOwn(loaders, provider);

/** The systems among `providers` whose tables `tables` lacks. */
export function missingTables(tables: SummaryTables, providers: Iterable<unknown>): TableSystem[] {
  const missing = new Set<TableSystem>();
  for (const provider of providers) {
    if (needsTables(provider) && tables[provider] === undefined) missing.add(provider);
  }
  return [...missing];
}

/** The tables of `systems`; a chunk that fails to load leaves its system out, to be tried again later. */
export async function loadTables(systems: readonly TableSystem[]): Promise<SummaryTables> {
  const loaded = await Promise.allSettled(systems.map((system) => loaders[system]()));
  const tables: SummaryTables = {};
  for (const result of loaded) if (result.status === 'fulfilled') Object.assign(tables, result.value);
  return tables;
}
