import { currentGuideStep } from '../../../sheet/guideStep';
import type { CharacterRecord } from '../../../sheet/types';
import { daggerheartReference } from '../reference';

/** Trait keys in the order of the reference table (Agility first). */
export const traitKeys = Object.keys(daggerheartReference.traits);

/**
 * The guide step a block's own save moves to: the next one when the guide stands at the block's
 * step. A guide that stands elsewhere is left alone (undefined: send nothing); with no guide the
 * step stays null.
 */
export function guideStepAfterSave(character: CharacterRecord, ownStep: number): number | null | undefined {
  const step = currentGuideStep(character);
  if (step === null) return null;
  return step === ownStep ? step + 1 : undefined;
}

/** The marked count after pressing box `box` (from 1): pressing the last marked box clears it. */
export function pressedBox(marked: number, box: number): number {
  return marked === box ? box - 1 : box;
}

/** The three threshold columns' ranges: "1-6", "7-13", "14+". */
export function thresholdRanges(major: number, severe: number): [string, string, string] {
  return [`1-${major - 1}`, `${major}-${severe - 1}`, `${severe}+`];
}

export const rallyOption = 'showRallyDice';

/** The enabled static-block options: absent means the default, an empty string none. */
export function staticOptions(stored: string | null): string[] {
  if (stored === null) return [rallyOption];
  return stored.split(',').filter((entry) => entry !== '');
}
