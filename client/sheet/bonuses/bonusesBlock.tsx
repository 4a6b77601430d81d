import type { BlockDefinition, BlockProps } from '../types';
import { Bonuses } from './Bonuses';
import type { BonusConfig } from './config';

/** The "bonuses" tab's block of a character sheet, with the system's targets. */
export function bonusesBlock<Dice>(key: string, config: BonusConfig): BlockDefinition<Dice> {
  return {
    key,
    component: (props: BlockProps<Dice>) => (
      <Bonuses
        owner={{ provider: props.character.provider, id: props.character.id }}
        config={config}
        onReloadCharacter={props.onReloadCharacter}
      />
    ),
  };
}
