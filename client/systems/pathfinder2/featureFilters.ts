import type { FeatureFilter } from '../../sheet/features/FeaturesPanel';
import { originFilter } from '../../sheet/features/featuresBlock';
import type { CharacterRecord } from '../../sheet/types';
import { pathfinder2Reference } from './reference';

export function pathfinder2FeatureFilters(character: CharacterRecord): FeatureFilter[] {
  const archetypes = character.archetypes;
  const hasArchetypes = Array.isArray(archetypes)
    ? archetypes.length > 0
    : archetypes !== null && typeof archetypes === 'object' && Object.keys(archetypes).length > 0;
  return [
    originFilter('ancestry', ['ancestry', 'static_race', 'static_subrace']),
    originFilter('class', ['class', 'static_class', 'static_subclass']),
    originFilter('general', ['general']),
    originFilter('skill', ['skill']),
    ...(hasArchetypes ? [originFilter('archetype', ['archetype'])] : []),
    ...(character.can_have_pet === true || character.can_have_familiar === true
      ? [originFilter('companion', ['pet', 'familiar'])]
      : []),
  ];
}

/** Option lists for features: the skills of the table followed by the character's lores. */
export function pathfinder2FeatureExtras(character: CharacterRecord) {
  const lores: Record<string, string> = {};
  if (character.lores !== null && typeof character.lores === 'object') {
    for (const [slug, name] of Object.entries(character.lores))
      if (typeof name === 'string') lores[slug] = name;
  }
  return {
    config: pathfinder2Reference as unknown as Readonly<Record<string, unknown>>,
    optionLists: {
      skills: {
        ...Object.fromEntries(
          Object.entries(pathfinder2Reference.skills).map(([key, entry]) => [key, entry.name]),
        ),
        ...lores,
      },
    },
  };
}
