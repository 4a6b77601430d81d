import { RollPanel } from '../../dice/RollPanel';
import { createDiceRoller, type DiceOperations } from '../../dice/roller';
import type { LocalizedText } from '../../i18n/localized';
import { avatarBlock } from '../../sheet/avatarBlock';
import { bonusesBlock } from '../../sheet/bonuses/bonusesBlock';
import { conditionsBlock } from '../../sheet/conditions/conditionsBlock';
import { equipmentBlock } from '../../sheet/equipment/equipmentBlock';
import { featuresBlock } from '../../sheet/features/featuresBlock';
import { levelingStepHelp } from '../../sheet/guideTexts';
import { notesBlock } from '../../sheet/notes/notesBlock';
import { attacksBlock } from '../../sheet/resources/attacksBlock';
import { SheetFrame } from '../../sheet/SheetFrame';
import type { SheetDefinition, SheetProps } from '../../sheet/types';
import { daggerheartBonusConfig } from './bonusTargets';
import { daggerheartEquipment } from './equipment';
import { daggerheartFeatureFilters } from './featureFilters';
import { daggerheartReference } from './reference';

const equipmentHelp: LocalizedText = {
  en: 'You can choose either a two-handed primary weapon, or a one-handed primary weapon and a one-handed secondary weapon, then equip them. You can choose one set of armor and equip it. You can choose any other items.',
  ru: 'Выберите либо двуручное основное оружие, либо одноручное основное и одноручное дополнительное, затем экипируйте их. Выберите один комплект доспехов и наденьте его. Можно выбрать и любые другие предметы.',
  es: 'Puedes elegir un arma principal a dos manos, o un arma principal a una mano y un arma secundaria a una mano, y equiparlas. Puedes elegir una armadura y equiparla. Puedes elegir cualquier otro objeto.',
};

const domainCardsHelp: LocalizedText = {
  en: "To start, look at all the level 1 cards from your class's two domains and choose two cards. You can take one from each domain or two from a single domain.",
  ru: 'Для начала просмотрите все карты 1-го уровня из двух доменов вашего класса и выберите две карты. Можно взять по одной из каждого домена или обе из одного.',
  es: 'Para empezar, mira todas las cartas de nivel 1 de los dos dominios de tu clase y elige dos. Puedes tomar una de cada dominio o las dos de un mismo dominio.',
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
    traits: { blocks: [conditionsBlock(daggerheartReference.conditions)] },
    combat: {
      blocks: [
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
    domainCards: { guide: { step: 4, help: domainCardsHelp, nextTab: 'classLevels' }, blocks: [] },
    states: { blocks: [] },
    craft: { blocks: [] },
    classLevels: { guide: { step: 5, help: levelingStepHelp, finish: true }, blocks: [] },
    rest: { blocks: [] },
    bonuses: { blocks: [bonusesBlock('DaggerheartBonuses', daggerheartBonusConfig)] },
    companion: { blocks: [] },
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
