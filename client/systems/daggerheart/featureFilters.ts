import type { FeatureFilter } from '../../sheet/features/FeaturesPanel';
import { originFilter } from '../../sheet/features/featuresBlock';
import type { CharacterRecord } from '../../sheet/types';

export function daggerheartFeatureFilters(character: CharacterRecord): FeatureFilter[] {
  return [
    originFilter('ancestry', ['ancestry']),
    originFilter('community', ['community']),
    originFilter('class', ['class']),
    originFilter('subclass', ['subclass']),
    originFilter('domainCards', ['domain_card', 'parent']),
    originFilter('equipment', ['equipment']),
    ...(character.beastform != null ? [originFilter('beastform', ['beastform'])] : []),
    ...(character.transformation != null ? [originFilter('transformation', ['transformation'])] : []),
    ...(character.can_have_companion === true ? [originFilter('companion', ['companion'])] : []),
    originFilter('personal', ['character']),
  ];
}
