import type { DiceOperations } from '../../../dice/roller';
import { bonusesBlock as sharedBonusesBlock } from '../../../sheet/bonuses/bonusesBlock';
import type { BlockDefinition } from '../../../sheet/types';
import { daggerheartBonusConfig } from '../bonusTargets';
import { ExperienceBlock } from './ExperienceBlock';
import { guideHelp } from './guideTexts';
import { HealthBlock } from './HealthBlock';
import { InfoBlock } from './InfoBlock';
import { ScarsBlock } from './ScarsBlock';
import { StancesBlock } from './StancesBlock';
import { StaticBlock } from './StaticBlock';
import { TraitsBlock } from './TraitsBlock';

type Block = BlockDefinition<DiceOperations>;

export const infoBlock: Block = { key: 'DaggerheartInfo', component: InfoBlock };

export const traitsBlock: Block = {
  key: 'DaggerheartTraits',
  component: TraitsBlock,
  guide: { step: 1, help: guideHelp.traits },
};

export const experienceBlock: Block = {
  key: 'DaggerheartExperience',
  component: ExperienceBlock,
  guide: { step: 2, help: guideHelp.experience, nextTab: 'equipment' },
};

/** The static block stands in the wide layout's left column, and on the combat tab of the narrow one. */
export const staticLeftBlock: Block = {
  key: 'DaggerheartStatic',
  component: StaticBlock,
  when: (_, view) => view === 'left',
};

export const staticCombatBlock: Block = {
  key: 'DaggerheartStatic',
  component: StaticBlock,
  when: (_, view) => view === 'mobile',
};

export const healthBlock: Block = { key: 'DaggerheartHealth', component: HealthBlock };

export const stancesBlock: Block = {
  key: 'DaggerheartStances',
  component: StancesBlock,
  when: (character) => character.can_have_stances === true,
};

export const scarsBlock: Block = { key: 'DaggerheartScars', component: ScarsBlock };

export const bonusesBlock: Block = sharedBonusesBlock('DaggerheartBonuses', daggerheartBonusConfig);
