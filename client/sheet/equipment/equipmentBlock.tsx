import { type Component, Show } from 'solid-js';
import { Dynamic } from 'solid-js/web';
import { BlockBoundary } from '../../ui/BlockBoundary';
import type { BlockDefinition, BlockProps } from '../types';
import { EquipmentPanel, type EquipmentPanelProps } from './EquipmentPanel';

/** A system's configuration of the panel: everything but the owner and the sheet's callbacks. */
export type EquipmentSettings = Omit<
  EquipmentPanelProps,
  'character' | 'children' | 'onReloadCharacter' | 'forCampaign' | 'characters'
> & {
  /** A sheet block shown at the panel's top (the coins block). */
  top?: Component<BlockProps<never>>;
};

/** The "equipment" tab's panel; the tab's own guide step stands above it, so the panel has none. */
export function equipmentBlock<Dice>(settings: EquipmentSettings): BlockDefinition<Dice> {
  const { top, ...panel } = settings;
  const component = (props: BlockProps<Dice>) => (
    <EquipmentPanel {...panel} character={props.character} onReloadCharacter={props.onReloadCharacter}>
      <Show when={top}>
        {(block) => (
          // The coins block is a block of its own: its failures are reported as such, and the
          // item lists below it keep working.
          <BlockBoundary payload={{ character_id: props.character.id, key: 'Gold' }}>
            <Dynamic component={block()} {...(props as BlockProps<never>)} />
          </BlockBoundary>
        )}
      </Show>
    </EquipmentPanel>
  );
  return { key: 'Equipment', component };
}
