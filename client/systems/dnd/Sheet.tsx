import type { Component } from 'solid-js';
import { RollPanel } from '../../dice/RollPanel';
import { createDiceRoller, type DiceOperations } from '../../dice/roller';
import { avatarBlock } from '../../sheet/avatarBlock';
import { equipmentStepHelp, levelingStepHelp } from '../../sheet/guideTexts';
import { SheetFrame } from '../../sheet/SheetFrame';
import type { BlockDefinition, BlockProps, SheetDefinition, SheetProps } from '../../sheet/types';
import { AbilitiesBlock } from './abilities/AbilitiesBlock';
import { InfoBlock } from './abilities/InfoBlock';
import { ProficiencyBlock } from './abilities/ProficiencyBlock';
import { SkillsBlock } from './abilities/SkillsBlock';
import { abilitiesStepHelp, skillsStepHelp } from './guideTexts';
import './dnd.css';

type Block = BlockDefinition<DiceOperations>;
const block = (
  key: string,
  component: Component<BlockProps<DiceOperations>>,
  extra: Partial<Block> = {},
): Block => ({
  key,
  component,
  ...extra,
});

/** One sheet for both D&D editions; the provider decides the craft tab and several blocks. */
export const dndSheet: SheetDefinition<DiceOperations> = {
  mainTab: 'abilities',
  rightTab: 'combat',
  tabs: (character) => [
    'combat',
    'equipment',
    'spells',
    'professions',
    ...(character.provider === 'dnd2024' ? ['craft'] : []),
    'classLevels',
    'rest',
    'bonuses',
    'notes',
    'avatar',
  ],
  markedTabs: { '3': 'equipment', '4': 'classLevels' },
  content: {
    abilities: {
      blocks: [
        block('Dnd5Info', InfoBlock),
        block('Dnd5Abilities', AbilitiesBlock, { guide: { step: 1, help: abilitiesStepHelp } }),
        block('Dnd5Proficiency', ProficiencyBlock),
        block('Dnd5Skills', SkillsBlock, {
          guide: { step: 2, help: skillsStepHelp, nextTab: 'equipment' },
        }),
      ],
    },
    combat: { blocks: [] },
    equipment: { guide: { step: 3, help: equipmentStepHelp, nextTab: 'classLevels' }, blocks: [] },
    spells: { blocks: [] },
    professions: { blocks: [] },
    craft: { blocks: [] },
    classLevels: { guide: { step: 4, help: levelingStepHelp, finish: true }, blocks: [] },
    rest: { blocks: [] },
    bonuses: { blocks: [] },
    notes: { blocks: [] },
    avatar: { blocks: [avatarBlock()] },
  },
};

export default function DndSheet(props: SheetProps) {
  const roller = createDiceRoller('dnd');
  return (
    <SheetFrame
      {...props}
      definition={dndSheet}
      dice={roller.operations}
      panel={<RollPanel roller={roller} provider="dnd" characterId={props.character.id} />}
    />
  );
}
