import { RollPanel } from '../../dice/RollPanel';
import { createDiceRoller, type DiceOperations } from '../../dice/roller';
import { avatarBlock } from '../../sheet/avatarBlock';
import { bonusesBlock } from '../../sheet/bonuses/bonusesBlock';
import { equipmentBlock } from '../../sheet/equipment/equipmentBlock';
import { featuresBlock } from '../../sheet/features/featuresBlock';
import { equipmentStepHelp, levelingStepHelp } from '../../sheet/guideTexts';
import { notesBlock } from '../../sheet/notes/notesBlock';
import { attacksBlock } from '../../sheet/resources/attacksBlock';
import { SheetFrame } from '../../sheet/SheetFrame';
import type { CharacterRecord, SheetDefinition, SheetProps } from '../../sheet/types';
import { dc20BonusConfig } from './bonusTargets';
import { dc20Equipment } from './equipment';
import { dc20FeatureFilters } from './featureFilters';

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
    abilities: {
      blocks: [featuresBlock(dc20FeatureFilters, { when: (_character, view) => view === 'mobile' })],
    },
    combat: {
      blocks: [
        // Every DC20 test allows ten advantage dice.
        attacksBlock((dice: DiceOperations) => ({
          openD20Test: (command, title, bonus) => dice.openD20Test(command, title, bonus, 10),
          openD20Attack: (command, title, bonus, dices, damageBonus) =>
            dice.openD20Attack(command, title, bonus, dices, damageBonus, 10),
        })),
        featuresBlock(dc20FeatureFilters, { when: (_character, view) => view !== 'mobile' }),
      ],
    },
    equipment: {
      guide: { step: 3, help: equipmentStepHelp, nextTab: 'classLevels' },
      blocks: [equipmentBlock(dc20Equipment)],
    },
    spells: { blocks: [] },
    classLevels: { guide: { step: 4, help: levelingStepHelp, finish: true }, blocks: [] },
    rest: { blocks: [] },
    bonuses: { blocks: [bonusesBlock('Dnd5Bonuses', dc20BonusConfig)] },
    notes: { blocks: [notesBlock()] },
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
