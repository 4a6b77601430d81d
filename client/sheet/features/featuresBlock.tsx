import type { BlockDefinition, BlockProps, CharacterRecord, SheetView } from '../types';
import { type FeatureFilter, FeaturesPanel, type FeaturesPanelProps } from './FeaturesPanel';

type Extras = Pick<FeaturesPanelProps, 'directTranslation' | 'config' | 'optionLists'>;

/** The Features panel with the system's filters for this character. */
export function featuresBlock<Dice>(
  filters: (character: CharacterRecord) => FeatureFilter[],
  options: {
    extras?: (character: CharacterRecord) => Extras;
    when?: (character: CharacterRecord, view: SheetView) => boolean;
  } = {},
): BlockDefinition<Dice> {
  return {
    key: 'Feats',
    when: options.when,
    component: (props: BlockProps<Dice>) => (
      <FeaturesPanel
        character={props.character}
        filters={filters(props.character)}
        {...(options.extras?.(props.character) ?? {})}
        onReplaceCharacter={props.onReplaceCharacter}
        onReloadCharacter={props.onReloadCharacter}
      />
    ),
  };
}

/** A filter over the features' `origin`. */
export const originFilter = (title: string, origins: readonly string[]): FeatureFilter => ({
  title,
  filter: (feature) => feature.origin !== undefined && origins.includes(feature.origin),
});
