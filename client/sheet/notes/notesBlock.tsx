import type { BlockDefinition, BlockProps } from '../types';
import { Notes } from './Notes';

/** The "notes" tab's content, the same on every sheet. */
export function notesBlock<Dice>(): BlockDefinition<Dice> {
  return {
    key: 'Notes',
    component: (props: BlockProps<Dice>) => <Notes kind="characters" ownerId={String(props.character.id)} />,
  };
}
