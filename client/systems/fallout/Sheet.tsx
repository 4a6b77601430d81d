import { TwoD20Panel } from '../../dice/TwoD20Panel';
import { createTwoD20Dice, type TwoD20Operations } from '../../dice/twoD20';
import type { LocalizedText } from '../../i18n/localized';
import { avatarBlock } from '../../sheet/avatarBlock';
import { equipmentBlock } from '../../sheet/equipment/equipmentBlock';
import { featuresBlock } from '../../sheet/features/featuresBlock';
import { equipmentStepHelp, levelingStepHelp } from '../../sheet/guideTexts';
import { notesBlock } from '../../sheet/notes/notesBlock';
import { attacksBlock } from '../../sheet/resources/attacksBlock';
import { SheetFrame } from '../../sheet/SheetFrame';
import type { SheetDefinition, SheetProps } from '../../sheet/types';
import { skillsStepHelp } from '../dnd/guideTexts';
import '../../sheet/systemBlocks.css';
// The stepper comes from the D&D sheet and is styled there.
import '../dnd/dnd.css';
import { AttributesBlock } from './AttributesBlock';
import { falloutEquipment } from './equipment';
import { falloutFeatureFilters } from './featureFilters';
import { LevelingBlock } from './LevelingBlock';
import { SkillsBlock } from './SkillsBlock';

const abilitiesStepHelp: LocalizedText = {
  en: 'Your character can start with a standard set of abilities.',
  ru: 'Ваш персонаж может начать со стандартным набором характеристик.',
  es: 'Tu personaje puede empezar con un conjunto estándar de atributos.',
};

export const falloutSheet: SheetDefinition<TwoD20Operations> = {
  mainTab: 'abilities',
  rightTab: 'combat',
  tabs: () => ['combat', 'equipment', 'classLevels', 'notes', 'avatar'],
  markedTabs: { '3': 'equipment', '4': 'classLevels' },
  content: {
    abilities: {
      blocks: [
        { key: 'FalloutAbilities', component: AttributesBlock, guide: { step: 1, help: abilitiesStepHelp } },
        {
          key: 'FalloutSkills',
          component: SkillsBlock,
          guide: { step: 2, help: skillsStepHelp, nextTab: 'equipment' },
        },
      ],
    },
    combat: {
      blocks: [
        attacksBlock((dice: TwoD20Operations) => ({ openAttackRoll: dice.openAttackRoll })),
        featuresBlock(falloutFeatureFilters),
      ],
    },
    equipment: {
      guide: { step: 3, help: equipmentStepHelp, nextTab: 'classLevels' },
      blocks: [equipmentBlock(falloutEquipment)],
    },
    classLevels: {
      guide: { step: 4, help: levelingStepHelp, finish: true },
      blocks: [{ key: 'FalloutLeveling', component: LevelingBlock }],
    },
    notes: { blocks: [notesBlock()] },
    avatar: { blocks: [avatarBlock()] },
  },
};

export default function FalloutSheet(props: SheetProps) {
  const dice = createTwoD20Dice();
  return (
    <SheetFrame
      {...props}
      definition={falloutSheet}
      dice={dice.operations}
      panel={<TwoD20Panel dice={dice} characterId={props.character.id} />}
    />
  );
}
