import type { Component } from 'solid-js';
import { RollPanel } from '../../dice/RollPanel';
import { createDiceRoller, type DiceOperations } from '../../dice/roller';
import { avatarBlock } from '../../sheet/avatarBlock';
import { bonusesBlock } from '../../sheet/bonuses/bonusesBlock';
import { equipmentBlock } from '../../sheet/equipment/equipmentBlock';
import { featuresBlock } from '../../sheet/features/featuresBlock';
import { notesBlock } from '../../sheet/notes/notesBlock';
import { attacksBlock } from '../../sheet/resources/attacksBlock';
import { SheetFrame } from '../../sheet/SheetFrame';
import type { BlockDefinition, BlockProps, SheetDefinition, SheetProps } from '../../sheet/types';
import { AttributesBlock } from './abilities/AttributesBlock';
import { InfoBlock } from './abilities/InfoBlock';
import { SingerFormBlock } from './abilities/SingerFormBlock';
import { SkillsBlock } from './abilities/SkillsBlock';
import { cosmereBonusConfig } from './bonusTargets';
import { DefensesBlock } from './combat/DefensesBlock';
import { ResourcesBlock } from './combat/ResourcesBlock';
import { cosmereEquipment } from './equipment';
import { cosmereFeatureFilters } from './featureFilters';
import { GoalsBlock } from './GoalsBlock';
import { LevelingBlock } from './leveling/LevelingBlock';
import { RestBlock } from './RestBlock';
import { attributesStepHelp, skillsStepHelp } from './texts';
// The die and stepper controls the blocks share with the D&D sheet are styled there.
import '../dnd/dnd.css';
import './cosmere.css';

type Block = BlockDefinition<DiceOperations>;
const block = (
  key: string,
  component: Component<BlockProps<DiceOperations>>,
  extra: Partial<Block> = {},
): Block => ({ key, component, ...extra });

export const cosmereSheet: SheetDefinition<DiceOperations> = {
  mainTab: 'abilities',
  rightTab: 'combat',
  tabs: () => ['combat', 'equipment', 'goals', 'rest', 'classLevels', 'bonuses', 'notes', 'avatar'],
  content: {
    abilities: {
      blocks: [
        block('CosmereInfo', InfoBlock),
        block('CosmereAbilities', AttributesBlock, { guide: { step: 1, help: attributesStepHelp } }),
        block('CosmereSingerForm', SingerFormBlock, { when: (character) => character.ancestry === 'singer' }),
        block('CosmereSkills', SkillsBlock, { guide: { step: 2, help: skillsStepHelp, finish: true } }),
      ],
    },
    combat: {
      blocks: [
        block('CosmereDefenses', DefensesBlock),
        block('CosmereHealth', ResourcesBlock),
        attacksBlock((dice: DiceOperations) => ({
          openD20Test: dice.openCosmereTest,
          openD20Attack: dice.openD20Attack,
        })),
        featuresBlock(cosmereFeatureFilters, { extras: () => ({ directTranslation: true }) }),
      ],
    },
    equipment: { blocks: [equipmentBlock(cosmereEquipment)] },
    goals: { blocks: [block('CosmereGoals', GoalsBlock)] },
    rest: { blocks: [block('CosmereRest', RestBlock)] },
    classLevels: { blocks: [block('CosmereLeveling', LevelingBlock)] },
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
