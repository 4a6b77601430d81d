import { RollPanel } from '../../dice/RollPanel';
import { createDiceRoller, type DiceOperations } from '../../dice/roller';
import { avatarBlock } from '../../sheet/avatarBlock';
import { equipmentBlock } from '../../sheet/equipment/equipmentBlock';
import { equipmentStepHelp, levelingStepHelp } from '../../sheet/guideTexts';
import { SheetFrame } from '../../sheet/SheetFrame';
import type { CharacterRecord, SheetDefinition, SheetProps } from '../../sheet/types';
import { dc20Equipment } from './equipment';

/** Only a character with mana has spells. */
function hasMana(character: CharacterRecord): boolean {
  const mana = character.mana_points;
  return typeof mana === 'object' && mana !== null && Number((mana as { max?: unknown }).max) > 0;
}

export const dc20Sheet: SheetDefinition<DiceOperations> = {
  mainTab: 'abilities',
  rightTab: 'combat',
  tabs: (character) => [
    'combat',
    'equipment',
    ...(hasMana(character) ? ['spells'] : []),
    'classLevels',
    'rest',
    'bonuses',
    'notes',
    'avatar',
  ],
  markedTabs: { '3': 'equipment', '4': 'classLevels' },
  content: {
    abilities: { blocks: [] },
    combat: { blocks: [] },
    equipment: {
      guide: { step: 3, help: equipmentStepHelp, nextTab: 'classLevels' },
      blocks: [equipmentBlock(dc20Equipment)],
    },
    spells: { blocks: [] },
    classLevels: { guide: { step: 4, help: levelingStepHelp, finish: true }, blocks: [] },
    rest: { blocks: [] },
    bonuses: { blocks: [] },
    notes: { blocks: [] },
    avatar: { blocks: [avatarBlock()] },
  },
};

export default function Dc20Sheet(props: SheetProps) {
  const roller = createDiceRoller('dc20');
  return (
    <SheetFrame
      {...props}
      definition={dc20Sheet}
      // Every DC20 check stacks up to ten advantage or disadvantage dice.
      dice={{
        ...roller.operations,
        openD20Test: (command, title, bonus) => roller.operations.openD20Test(command, title, bonus, 10),
        openD20Attack: (command, title, bonus, dices, damageBonus) =>
          roller.operations.openD20Attack(command, title, bonus, dices, damageBonus, 10),
      }}
      panel={<RollPanel roller={roller} provider="dc20" characterId={props.character.id} />}
    />
  );
}
