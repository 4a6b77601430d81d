import { TwoD20Panel } from '../../dice/TwoD20Panel';
import { createTwoD20Dice, type TwoD20Operations } from '../../dice/twoD20';
import { avatarBlock } from '../../sheet/avatarBlock';
import { equipmentBlock } from '../../sheet/equipment/equipmentBlock';
import { featuresBlock } from '../../sheet/features/featuresBlock';
import { equipmentStepHelp, levelingStepHelp } from '../../sheet/guideTexts';
import { notesBlock } from '../../sheet/notes/notesBlock';
import { attacksBlock } from '../../sheet/resources/attacksBlock';
import { SheetFrame } from '../../sheet/SheetFrame';
import type { SheetDefinition, SheetProps } from '../../sheet/types';
import { falloutEquipment } from './equipment';
import { falloutFeatureFilters } from './featureFilters';

export const falloutSheet: SheetDefinition<TwoD20Operations> = {
  mainTab: 'abilities',
  rightTab: 'combat',
  tabs: () => ['combat', 'equipment', 'classLevels', 'notes', 'avatar'],
  markedTabs: { '3': 'equipment', '4': 'classLevels' },
  content: {
    abilities: { blocks: [] },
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
    classLevels: { guide: { step: 4, help: levelingStepHelp, finish: true }, blocks: [] },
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
