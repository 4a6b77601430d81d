import type { Component } from 'solid-js';
import { FateDicePanel } from '../../dice/FateDicePanel';
import { createFateDice, type FateOperations } from '../../dice/fate';
import { avatarBlock } from '../../sheet/avatarBlock';
import { notesBlock } from '../../sheet/notes/notesBlock';
import { SheetFrame } from '../../sheet/SheetFrame';
import type {
  BlockDefinition,
  BlockProps,
  CharacterRecord,
  SheetDefinition,
  SheetProps,
} from '../../sheet/types';
import { AspectsBlock } from './AspectsBlock';
import { ConsequencesBlock } from './ConsequencesBlock';
import { SkillsBlock } from './SkillsBlock';
import { StuntsBlock } from './StuntsBlock';
import { VitalsBlock } from './VitalsBlock';
// The die and stepper controls come from the D&D sheet and are styled there.
import '../dnd/dnd.css';
import './fate.css';

type Block = BlockDefinition<FateOperations>;
const block = (
  key: string,
  component: Component<BlockProps<FateOperations>>,
  extra: Partial<Block> = {},
): Block => ({ key, component, ...extra });
const core = (member: string) => (character: CharacterRecord) => character[member] === 'core';

export const fateSheet: SheetDefinition<FateOperations> = {
  mainTab: 'aspects',
  rightTab: 'skills',
  tabs: () => ['skills', 'vitals', 'notes', 'avatar'],
  content: {
    aspects: { blocks: [block('FateAspects', AspectsBlock)] },
    skills: {
      blocks: [
        block('FateSkills', SkillsBlock, { when: core('skills_system') }),
        block('FateStunts', StuntsBlock),
      ],
    },
    vitals: {
      blocks: [
        block('FateVitals', VitalsBlock, { when: core('stress_system') }),
        block('FateConsequences', ConsequencesBlock),
      ],
    },
    notes: { blocks: [notesBlock()] },
    avatar: { blocks: [avatarBlock()] },
  },
};

export default function FateSheet(props: SheetProps) {
  const dice = createFateDice();
  return (
    <SheetFrame
      {...props}
      definition={fateSheet}
      dice={dice.operations}
      panel={<FateDicePanel dice={dice} characterId={props.character.id} />}
    />
  );
}
