import type { FeatureFilter } from '../../sheet/features/FeaturesPanel';
import { readFeatures } from '../../sheet/features/types';
import type { CharacterRecord } from '../../sheet/types';
import { cosmereReference } from './reference';

/** Tabs only for the paths and surges the character's features come from, labelled by their names. */
export function cosmereFeatureFilters(character: CharacterRecord): FeatureFilter[] {
  const features = readFeatures(character.features);
  const values = new Set(features.map((feature) => feature.origin_value));
  const byValue = (table: typeof cosmereReference.paths) =>
    Object.entries(table)
      .filter(([key]) => values.has(key))
      .map(([key, entry]) => ({
        title: key,
        translation: entry.name,
        filter: (feature: { origin_value?: string }) => feature.origin_value === key,
      }));
  return [
    ...byValue(cosmereReference.paths),
    ...(features.some((feature) => feature.origin === 'radiant_path')
      ? [
          {
            title: 'radiant',
            translation: { en: 'Radiant Path', ru: 'Путь Сияющего', es: 'Senda Radiante' },
            filter: (feature: { origin?: string }) => feature.origin === 'radiant_path',
          },
        ]
      : []),
    ...byValue(cosmereReference.surges),
  ];
}
