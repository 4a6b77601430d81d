import type { BlockDefinition, BlockProps } from '../types';
import { AttacksPanel, type AttacksPanelProps } from './AttacksPanel';

type Openers = Omit<AttacksPanelProps, 'character'>;

/** The combat tab's Attacks panel, given the roll openers the sheet's dice offer. */
export function attacksBlock<Dice>(openers: (dice: Dice) => Openers): BlockDefinition<Dice> {
  return {
    key: 'Combat',
    component: (props: BlockProps<Dice>) => (
      <AttacksPanel character={props.character} {...openers(props.dice)} />
    ),
  };
}
