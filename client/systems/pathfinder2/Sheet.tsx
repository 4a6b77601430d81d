import { RollPanel } from '../../dice/RollPanel';
import { createDiceRoller, type DiceOperations } from '../../dice/roller';
import { avatarBlock } from '../../sheet/avatarBlock';
import { equipmentBlock } from '../../sheet/equipment/equipmentBlock';
import { SheetFrame } from '../../sheet/SheetFrame';
import type { SheetDefinition, SheetProps } from '../../sheet/types';
import { pathfinder2Equipment } from './equipment';

export const pathfinder2Sheet: SheetDefinition<DiceOperations> = {
  mainTab: 'abilities',
  rightTab: 'combat',
  tabs: (character) => [
    'combat',
    'equipment',
    'spells',
    'classLevels',
    ...(character.can_have_animal === true ? ['animalCompanion'] : []),
    ...(character.can_have_pet === true || character.can_have_familiar === true ? ['companion'] : []),
    'professions',
    'rest',
    'bonuses',
    'notes',
    'avatar',
  ],
  content: {
    abilities: { blocks: [] },
    combat: { blocks: [] },
    equipment: { blocks: [equipmentBlock(pathfinder2Equipment)] },
    spells: { blocks: [] },
    classLevels: { blocks: [] },
    animalCompanion: { blocks: [] },
    companion: { blocks: [] },
    professions: { blocks: [] },
    rest: { blocks: [] },
    bonuses: { blocks: [] },
    notes: { blocks: [] },
    avatar: { blocks: [avatarBlock()] },
  },
};

export default function Pathfinder2Sheet(props: SheetProps) {
  const roller = createDiceRoller('pathfinder');
  return (
    <SheetFrame
      {...props}
      definition={pathfinder2Sheet}
      dice={roller.operations}
      panel={<RollPanel roller={roller} provider="pathfinder" characterId={props.character.id} />}
    />
  );
}
