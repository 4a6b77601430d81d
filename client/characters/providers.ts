/** The game systems the service keeps characters of. */
export const providers = [
  'dnd5',
  'dnd2024',
  'pathfinder2',
  'daggerheart',
  'dc20',
  'fate',
  'cosmere',
  'fallout',
  'cthulhu7',
] as const;

export type Provider = (typeof providers)[number];

export function isProvider(value: unknown): value is Provider {
  return typeof value === 'string' && (providers as readonly string[]).includes(value);
}

/** The order of the list's filter tabs. */
export const filterOrder: readonly Provider[] = [
  'dnd5',
  'dnd2024',
  'pathfinder2',
  'daggerheart',
  'fate',
  'fallout',
  'cosmere',
  'dc20',
  'cthulhu7',
];

/**
 * The systems offered on the new-character screen, in their order, with the product names
 * they are known by (the same in every language; DC20 names the rules version it follows).
 */
export const platformNames: Readonly<Record<Provider, string>> = {
  dnd5: 'D&D 5',
  dnd2024: 'D&D 2024',
  daggerheart: 'Daggerheart',
  pathfinder2: 'Pathfinder 2',
  fate: 'Fate',
  fallout: 'Fallout 2D20',
  cosmere: 'Cosmere',
  cthulhu7: 'Call of Cthulhu 7',
  dc20: 'DC20 0.10',
};
