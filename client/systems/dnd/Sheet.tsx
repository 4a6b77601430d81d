import type { Component } from 'solid-js';
import { RollPanel } from '../../dice/RollPanel';
import { createDiceRoller, type DiceOperations } from '../../dice/roller';
import { avatarBlock } from '../../sheet/avatarBlock';
import { bonusesBlock } from '../../sheet/bonuses/bonusesBlock';
import { Coins } from '../../sheet/coins/Coins';
import { Conditions } from '../../sheet/conditions/Conditions';
import { equipmentBlock } from '../../sheet/equipment/equipmentBlock';
import { featuresBlock } from '../../sheet/features/featuresBlock';
import { equipmentStepHelp, levelingStepHelp } from '../../sheet/guideTexts';
import { notesBlock } from '../../sheet/notes/notesBlock';
import { isObject } from '../../sheet/record';
import { SheetFrame } from '../../sheet/SheetFrame';
import type {
  BlockDefinition,
  BlockProps,
  CharacterRecord,
  SheetDefinition,
  SheetProps,
} from '../../sheet/types';
import { AbilitiesBlock } from './abilities/AbilitiesBlock';
import { InfoBlock } from './abilities/InfoBlock';
import { ProficiencyBlock } from './abilities/ProficiencyBlock';
import { SkillsBlock } from './abilities/SkillsBlock';
import { dnd5BonusConfig, dnd2024BonusConfig } from './bonusTargets';
import { AttacksBlock } from './combat/AttacksBlock';
import { BeastFeatures } from './combat/BeastFeatures';
import { BeastformBlock } from './combat/BeastformBlock';
import { CombatBlock } from './combat/CombatBlock';
import { RestBlock } from './combat/RestBlock';
import { dndEquipment } from './equipment';
import { dndFeatureFilters } from './featureFilters';
import { abilitiesStepHelp, skillsStepHelp } from './guideTexts';
import { ClassLevels } from './leveling/ClassLevels';
import { CraftTab } from './professions/CraftTab';
import { ProfessionsTab } from './professions/ProfessionsTab';
import { dnd2024Reference } from './reference';
import { SpellsTab } from './spells/SpellsTab';
import './dnd.css';

type Block = BlockDefinition<DiceOperations>;
const block = (
  key: string,
  component: Component<BlockProps<DiceOperations>>,
  extra: Partial<Block> = {},
): Block => ({ key, component, ...extra });

const isDnd2024 = (character: CharacterRecord) => character.provider === 'dnd2024';
const inBeastform = (character: CharacterRecord) =>
  typeof character.beastform === 'string' && character.beastform !== '';
const isDruid2024 = (character: CharacterRecord) =>
  isDnd2024(character) && isObject(character.classes) && 'druid' in character.classes;

const conditionsBlock = block('Conditions', (props) => (
  <Conditions
    character={props.character}
    conditions={dnd2024Reference.conditions}
    onReplaceCharacter={props.onReplaceCharacter}
  />
));
const coins = (props: BlockProps<never>) => (
  <Coins character={props.character} onReplaceCharacter={props.onReplaceCharacter} />
);
const equipmentFor = (provider: string): Block => ({
  ...equipmentBlock<DiceOperations>({ ...dndEquipment(provider), top: coins }),
  when: (character) => character.provider === provider,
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
    ...(isDnd2024(character) ? ['craft'] : []),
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
        conditionsBlock,
        block('Dnd2024Beastforms', BeastformBlock, { when: isDruid2024 }),
        featuresBlock(dndFeatureFilters, { when: (_, view) => view === 'mobile' }),
      ],
    },
    combat: {
      blocks: [
        block('Dnd5Combat', CombatBlock),
        block('Combat', AttacksBlock, { when: (character) => !inBeastform(character) }),
        block('BeastFeatures', BeastFeatures, { when: inBeastform }),
        featuresBlock(dndFeatureFilters, { when: (_, view) => view !== 'mobile' }),
      ],
    },
    equipment: {
      guide: { step: 3, help: equipmentStepHelp, nextTab: 'classLevels' },
      blocks: [equipmentFor('dnd5'), equipmentFor('dnd2024')],
    },
    spells: {
      blocks: [
        block('Dnd5Spells', SpellsTab, { when: (character) => !isDnd2024(character) }),
        block('Dnd2024Spells', SpellsTab, { when: isDnd2024 }),
      ],
    },
    professions: { blocks: [block('Dnd5Professions', ProfessionsTab)] },
    craft: { blocks: [block('Dnd5Craft', CraftTab, { when: isDnd2024 })] },
    classLevels: {
      guide: { step: 4, help: levelingStepHelp, finish: true },
      blocks: [block('Dnd5ClassLevels', ClassLevels)],
    },
    rest: { blocks: [block('Dnd5Rest', RestBlock)] },
    bonuses: {
      blocks: [
        { ...bonusesBlock<DiceOperations>('Dnd5Bonuses', dnd5BonusConfig), when: (c) => !isDnd2024(c) },
        { ...bonusesBlock<DiceOperations>('Dnd2024Bonuses', dnd2024BonusConfig), when: isDnd2024 },
      ],
    },
    notes: { blocks: [notesBlock()] },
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
