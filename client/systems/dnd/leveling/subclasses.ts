/**
 * The class level at which a class takes its subclass: level 3 for every D&D 2024 class; in
 * D&D 5 the cleric, sorcerer and warlock choose at level 1, the druid and wizard at level 2.
 */
export function subclassLevel(provider: string, classKey: string): number {
  if (provider === 'dnd5') {
    if (['cleric', 'sorcerer', 'warlock'].includes(classKey)) return 1;
    if (['druid', 'wizard'].includes(classKey)) return 2;
  }
  return 3;
}

/** Does some class reach its subclass level without a subclass chosen for it? */
export function lacksSubclass(
  provider: string,
  classes: Readonly<Record<string, number>>,
  subclasses: Readonly<Record<string, string | null | undefined>>,
): boolean {
  return Object.entries(classes).some(
    ([key, level]) => level >= subclassLevel(provider, key) && !subclasses[key],
  );
}
