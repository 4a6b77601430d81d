import { RollPanel } from '../../../dice/RollPanel';
import { createDiceRoller, type DiceOperations } from '../../../dice/roller';
import { avatarBlock } from '../../../sheet/avatarBlock';
import { equipmentBlock } from '../../../sheet/equipment/equipmentBlock';
import { SheetFrame } from '../../../sheet/SheetFrame';
import type { SheetDefinition, SheetProps } from '../../../sheet/types';
import { cosmereEquipment } from './equipment';

export const cosmereSheet: SheetDefinition<DiceOperations> = {
  mainTab: 'abilities',
  rightTab: 'combat',
  tabs: () => ['combat', 'equipment', 'goals', 'rest', 'classLevels', 'bonuses', 'notes', 'avatar'],
  content: {
    abilities: { blocks: [] },
    combat: { blocks: [] },
    equipment: { blocks: [equipmentBlock(cosmereEquipment)] },
    goals: { blocks: [] },
    rest: { blocks: [] },
    classLevels: { blocks: [] },
    bonuses: { blocks: [] },
    notes: { blocks: [] },
    avatar: { blocks: [avatarBlock()] },
  },
};

export default function CosmereSheet(props: SheetProps) {
  const roller = createDiceRoller('cosmere');
  return (
    <SheetFrame
      {...props}
      definition={cosmereSheet}
      // Cosmere blocks open their tests through the opener that also resets the plot dice.
      dice={{ ...roller.operations, openD20Test: roller.operations.openCosmereTest }}
      panel={<RollPanel roller={roller} provider="cosmere" characterId={props.character.id} />}
    />
  );
}
