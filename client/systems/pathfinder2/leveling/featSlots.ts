/** Slots that a level grants a fixed number of; "additional" feats come on top, any number. */
export type FixedSlotType = 'ancestry' | 'class' | 'general' | 'skill';
export type FeatSlotType = FixedSlotType | 'additional';

export const fixedSlotTypes: readonly FixedSlotType[] = ['ancestry', 'class', 'general', 'skill'];

const ancestryLevels = new Set([1, 5, 9, 13, 17]);
const generalLevels = new Set([3, 7, 11, 15, 19]);
// These classes start with a class feat at level 1; every class gains one at each even level.
const firstLevelClassFeat = new Set(['fighter', 'rogue', 'ranger']);

export function hasFeatSlot(type: FixedSlotType, level: number, mainClass: string): boolean {
  const even = level % 2 === 0;
  switch (type) {
    case 'ancestry':
      return ancestryLevels.has(level);
    case 'class':
      return even || (level === 1 && firstLevelClassFeat.has(mainClass));
    case 'general':
      return generalLevels.has(level);
    case 'skill':
      return even || mainClass === 'rogue';
  }
}

/** The fixed slots of one character level, in the order the sheet lists them. */
export function featSlotsAt(level: number, mainClass: string): FixedSlotType[] {
  return fixedSlotTypes.filter((type) => hasFeatSlot(type, level, mainClass));
}
