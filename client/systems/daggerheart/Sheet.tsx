import { RollPanel } from '../../dice/RollPanel';
import { createDiceRoller, type DiceOperations } from '../../dice/roller';
import type { LocalizedText } from '../../i18n/localized';
import { avatarBlock } from '../../sheet/avatarBlock';
import { conditionsBlock } from '../../sheet/conditions/conditionsBlock';
import { equipmentBlock } from '../../sheet/equipment/equipmentBlock';
import { featuresBlock } from '../../sheet/features/featuresBlock';
import { notesBlock } from '../../sheet/notes/notesBlock';
import { attacksBlock } from '../../sheet/resources/attacksBlock';
import { SheetFrame } from '../../sheet/SheetFrame';
import type { SheetDefinition, SheetProps } from '../../sheet/types';
import { beastformBlock, transformationBlock } from './beastform/tab';
import { companionTab } from './companion/tab';
import {
  bonusesBlock,
  experienceBlock,
  healthBlock,
  infoBlock,
  scarsBlock,
  stancesBlock,
  staticCombatBlock,
  staticLeftBlock,
  traitsBlock,
} from './core/tab';
import { craftTab } from './craft/tab';
import { domainCardsTab } from './domainCards/tab';
import { daggerheartEquipment } from './equipment';
import { daggerheartFeatureFilters } from './featureFilters';
import { levelingTab } from './leveling/tab';
import { daggerheartReference } from './reference';
import { restTab } from './rest/tab';

const equipmentHelp: LocalizedText = {
  en: 'You can choose either a two-handed primary weapon, or a one-handed primary weapon and a one-handed secondary weapon, then equip them. You can choose one set of armor and equip it. You can choose any other items.',
  ru: 'Выберите либо двуручное основное оружие, либо одноручное основное и одноручное дополнительное, затем экипируйте их. Выберите один комплект доспехов и наденьте его. Можно выбрать и любые другие предметы.',
  es: 'Puedes elegir un arma principal a dos manos, o un arma principal a una mano y un arma secundaria a una mano, y equiparlas. Puedes elegir una armadura y equiparla. Puedes elegir cualquier otro objeto.',
};

export const daggerheartSheet: SheetDefinition<DiceOperations> = {
  mainTab: 'traits',
  rightTab: 'combat',
  tabs: (character) => [
    'combat',
    'equipment',
    'domainCards',
    'states',
    'craft',
    'classLevels',
    'rest',
    'bonuses',
    ...(character.can_have_companion === true ? ['companion'] : []),
    'notes',
    'avatar',
  ],
  markedTabs: { '3': 'equipment', '4': 'domainCards', '5': 'classLevels' },
  content: {
    // The same tab is the narrow layout's first tab and the wide layout's left column; only the
    // column carries the static block, which the narrow layout shows on the combat tab.
    traits: {
      blocks: [
        infoBlock,
        traitsBlock,
        staticLeftBlock,
        experienceBlock,
        beastformBlock,
        stancesBlock,
        conditionsBlock(daggerheartReference.conditions),
      ],
    },
    combat: {
      blocks: [
        staticCombatBlock,
        healthBlock,
        attacksBlock((dice: DiceOperations) => ({
          openD20Test: dice.openDualityTest,
          openD20Attack: dice.openDualityAttack,
          traits: daggerheartReference.traits,
        })),
        featuresBlock(daggerheartFeatureFilters),
      ],
    },
    equipment: {
      guide: { step: 3, help: equipmentHelp, nextTab: 'domainCards' },
      blocks: [equipmentBlock(daggerheartEquipment)],
    },
    domainCards: domainCardsTab,
    states: { blocks: [transformationBlock, scarsBlock] },
    craft: craftTab,
    classLevels: levelingTab,
    rest: restTab,
    bonuses: { blocks: [bonusesBlock] },
    companion: companionTab,
    notes: { blocks: [notesBlock()] },
    avatar: { blocks: [avatarBlock()] },
  },
};

export default function DaggerheartSheet(props: SheetProps) {
  const roller = createDiceRoller('daggerheart');
  const advantageDice = () =>
    typeof props.character.advantage_dice === 'string' ? props.character.advantage_dice : undefined;
  return (
    <SheetFrame
      {...props}
      definition={daggerheartSheet}
      dice={roller.operations}
      panel={
        <RollPanel
          roller={roller}
          provider="daggerheart"
          characterId={props.character.id}
          advantageDice={advantageDice()}
        />
      }
    />
  );
}
