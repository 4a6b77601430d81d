import { RollPanel } from '../../dice/RollPanel';
import { createDiceRoller, type DiceOperations } from '../../dice/roller';
import type { LocalizedText } from '../../i18n/localized';
import { avatarBlock } from '../../sheet/avatarBlock';
import { equipmentBlock } from '../../sheet/equipment/equipmentBlock';
import { notesBlock } from '../../sheet/notes/notesBlock';
import { attacksBlock } from '../../sheet/resources/attacksBlock';
import { SheetFrame } from '../../sheet/SheetFrame';
import type { SheetDefinition, SheetProps } from '../../sheet/types';
import '../../sheet/systemBlocks.css';
// The stepper comes from the D&D sheet and is styled there.
import '../dnd/dnd.css';
import { skillsStepHelp } from '../dnd/guideTexts';
import { BackstoryBlock } from './BackstoryBlock';
import { CharacteristicsBlock } from './CharacteristicsBlock';
import { CombatBlock } from './CombatBlock';
import { cthulhu7Equipment } from './equipment';
import { SkillsBlock } from './SkillsBlock';

const characteristicsStepHelp: LocalizedText = {
  en: "Distribute attribute points across your character's attributes.",
  ru: 'Распределите очки между характеристиками персонажа.',
  es: 'Reparte los puntos entre las características de tu personaje.',
};

export const cthulhu7Sheet: SheetDefinition<DiceOperations> = {
  mainTab: 'abilities',
  rightTab: 'combat',
  tabs: () => ['combat', 'backstory', 'equipment', 'notes', 'avatar'],
  content: {
    abilities: {
      blocks: [
        {
          key: 'Cthulhu7Abilities',
          component: CharacteristicsBlock,
          guide: { step: 1, help: characteristicsStepHelp },
        },
        {
          key: 'Cthulhu7Skills',
          component: SkillsBlock,
          guide: { step: 2, help: skillsStepHelp, finish: true },
        },
      ],
    },
    combat: {
      blocks: [
        { key: 'Cthulhu7Combat', component: CombatBlock },
        attacksBlock((dice: DiceOperations) => ({ openCthulhuTest: dice.openCthulhuTest })),
      ],
    },
    backstory: { blocks: [{ key: 'Cthulhu7Backstory', component: BackstoryBlock }] },
    equipment: { blocks: [equipmentBlock(cthulhu7Equipment)] },
    notes: { blocks: [notesBlock()] },
    avatar: { blocks: [avatarBlock()] },
  },
};

export default function Cthulhu7Sheet(props: SheetProps) {
  const roller = createDiceRoller('cthulhu7');
  return (
    <SheetFrame
      {...props}
      definition={cthulhu7Sheet}
      dice={roller.operations}
      panel={<RollPanel roller={roller} provider="cthulhu7" characterId={props.character.id} />}
    />
  );
}
