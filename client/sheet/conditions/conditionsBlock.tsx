import type { ConditionEntry, ReferenceTable } from '../../systems/reference';
import type { BlockDefinition, BlockProps } from '../types';
import { Conditions } from './Conditions';

export function conditionsBlock<Dice>(conditions: ReferenceTable<ConditionEntry>): BlockDefinition<Dice> {
  return {
    key: 'Conditions',
    component: (props: BlockProps<Dice>) => (
      <Conditions
        character={props.character}
        conditions={conditions}
        onReplaceCharacter={props.onReplaceCharacter}
      />
    ),
  };
}
