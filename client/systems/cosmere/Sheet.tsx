import { RollPanel } from '../../dice/RollPanel';
import { createDiceRoller, type DiceOperations } from '../../dice/roller';
import { avatarBlock } from '../../sheet/avatarBlock';
import { bonusesBlock } from '../../sheet/bonuses/bonusesBlock';
import { equipmentBlock } from '../../sheet/equipment/equipmentBlock';
import { featuresBlock } from '../../sheet/features/featuresBlock';
import { notesBlock } from '../../sheet/notes/notesBlock';
import { attacksBlock } from '../../sheet/resources/attacksBlock';
import { SheetFrame } from '../../sheet/SheetFrame';
import type { SheetDefinition, SheetProps } from '../../sheet/types';
import { cosmereBonusConfig } from './bonusTargets';
import { cosmereEquipment } from './equipment';
import { cosmereFeatureFilters } from './featureFilters';

export const cosmereSheet: SheetDefinition<DiceOperations> = {
  mainTab: 'abilities',
  rightTab: 'combat',
  tabs: () => ['combat', 'equipment', 'goals', 'rest', 'classLevels', 'bonuses', 'notes', 'avatar'],
  content: {
    abilities: { blocks: [] },
    combat: {
      blocks: [
        attacksBlock((dice: DiceOperations) => ({
          openD20Test: dice.openCosmereTest,
          openD20Attack: dice.openD20Attack,
        })),
        featuresBlock(cosmereFeatureFilters, { extras: () => ({ directTranslation: true }) }),
      ],
    },
    equipment: { blocks: [equipmentBlock(cosmereEquipment)] },
    goals: { blocks: [] },
    rest: { blocks: [] },
    classLevels: { blocks: [] },
    bonuses: { blocks: [bonusesBlock('CosmereBonuses', cosmereBonusConfig)] },
    notes: { blocks: [notesBlock()] },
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
