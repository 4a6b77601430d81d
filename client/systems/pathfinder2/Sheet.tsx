import { RollPanel } from '../../dice/RollPanel';
import { createDiceRoller, type DiceOperations } from '../../dice/roller';
import { avatarBlock } from '../../sheet/avatarBlock';
import { bonusesBlock } from '../../sheet/bonuses/bonusesBlock';
import { conditionsBlock } from '../../sheet/conditions/conditionsBlock';
import { equipmentBlock } from '../../sheet/equipment/equipmentBlock';
import { featuresBlock } from '../../sheet/features/featuresBlock';
import { notesBlock } from '../../sheet/notes/notesBlock';
import { attacksBlock } from '../../sheet/resources/attacksBlock';
import { SheetFrame } from '../../sheet/SheetFrame';
import type { SheetDefinition, SheetProps } from '../../sheet/types';
import { pathfinder2BonusConfig } from './bonusTargets';
import { pathfinder2Equipment } from './equipment';
import { pathfinder2FeatureExtras, pathfinder2FeatureFilters } from './featureFilters';
import { pathfinder2Reference } from './reference';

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
    abilities: { blocks: [conditionsBlock(pathfinder2Reference.conditions)] },
    combat: {
      blocks: [
        attacksBlock((dice: DiceOperations) => ({
          openD20Test: dice.openD20Test,
          openD20Attack: dice.openD20Attack,
        })),
        featuresBlock(pathfinder2FeatureFilters, { extras: pathfinder2FeatureExtras }),
      ],
    },
    equipment: { blocks: [equipmentBlock(pathfinder2Equipment)] },
    spells: { blocks: [] },
    classLevels: { blocks: [] },
    animalCompanion: { blocks: [] },
    companion: { blocks: [] },
    professions: { blocks: [] },
    rest: { blocks: [] },
    bonuses: { blocks: [bonusesBlock('Pathfinder2Bonuses', pathfinder2BonusConfig)] },
    notes: { blocks: [notesBlock()] },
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
