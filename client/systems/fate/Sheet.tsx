import { FateDicePanel } from '../../dice/FateDicePanel';
import { createFateDice, type FateOperations } from '../../dice/fate';
import { avatarBlock } from '../../sheet/avatarBlock';
import { notesBlock } from '../../sheet/notes/notesBlock';
import { SheetFrame } from '../../sheet/SheetFrame';
import type { SheetDefinition, SheetProps } from '../../sheet/types';

export const fateSheet: SheetDefinition<FateOperations> = {
  mainTab: 'aspects',
  rightTab: 'skills',
  tabs: () => ['skills', 'vitals', 'notes', 'avatar'],
  content: {
    aspects: { blocks: [] },
    skills: { blocks: [] },
    vitals: { blocks: [] },
    notes: { blocks: [notesBlock()] },
    avatar: { blocks: [avatarBlock()] },
  },
};

export default function FateSheet(props: SheetProps) {
  const dice = createFateDice();
  return (
    <SheetFrame
      {...props}
      definition={fateSheet}
      dice={dice.operations}
      panel={<FateDicePanel dice={dice} characterId={props.character.id} />}
    />
  );
}
