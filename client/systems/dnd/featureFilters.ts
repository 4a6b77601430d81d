import type { FeatureFilter } from '../../sheet/features/FeaturesPanel';
import { originFilter } from '../../sheet/features/featuresBlock';
import { isObject } from '../../sheet/record';
import type { CharacterRecord } from '../../sheet/types';

const hasSubclass = (character: CharacterRecord) =>
  isObject(character.subclasses) && Object.values(character.subclasses).some((value) => value != null);
const hasText = (value: unknown) => typeof value === 'string' && value !== '';

/** Origin filters of the Features panel; each edition has its own origins. */
export function dndFeatureFilters(character: CharacterRecord): FeatureFilter[] {
  const filters: Array<FeatureFilter | false> =
    character.provider === 'dnd2024'
      ? [
          originFilter('species', ['species']),
          hasText(character.legacy) && originFilter('legacy', ['legacy']),
          originFilter('class', ['class']),
          hasSubclass(character) && originFilter('subclass', ['subclass']),
          originFilter('feat', ['feat']),
        ]
      : [
          originFilter('race', ['race']),
          hasText(character.subrace) && originFilter('subrace', ['subrace']),
          originFilter('class', ['class']),
          hasSubclass(character) && originFilter('subclass', ['subclass']),
        ];
  return filters.filter((filter): filter is FeatureFilter => filter !== false);
}
