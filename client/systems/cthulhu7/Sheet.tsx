import { RollPanel } from '../../dice/RollPanel';
import { createDiceRoller, type DiceOperations } from '../../dice/roller';
import { avatarBlock } from '../../sheet/avatarBlock';
import { equipmentBlock } from '../../sheet/equipment/equipmentBlock';
import { notesBlock } from '../../sheet/notes/notesBlock';
import { attacksBlock } from '../../sheet/resources/attacksBlock';
import { SheetFrame } from '../../sheet/SheetFrame';
import type { SheetDefinition, SheetProps } from '../../sheet/types';
import { cthulhu7Equipment } from './equipment';

export const cthulhu7Sheet: SheetDefinition<DiceOperations> = {
  mainTab: 'abilities',
  rightTab: 'combat',
  tabs: () => ['combat', 'backstory', 'equipment', 'notes', 'avatar'],
  content: {
    abilities: { blocks: [] },
    combat: { blocks: [attacksBlock((dice: DiceOperations) => ({ openCthulhuTest: dice.openCthulhuTest }))] },
    backstory: { blocks: [] },
    equipment: { blocks: [equipmentBlock(cthulhu7Equipment)] },
    notes: { blocks: [notesBlock()] },
    avatar: { blocks: [avatarBlock()] },
  },
};

export default function Cthulhu7Sheet(props: SheetProps) {
  const roller = createDiceRoller('cthulhu7');
  return (
    <SheetFrame
      {...props}
      definition={cthulhu7Sheet}
      dice={roller.operations}
      panel={<RollPanel roller={roller} provider="cthulhu7" characterId={props.character.id} />}
    />
  );
}
