import type { DiceOperations } from '../../../dice/roller';
import { levelingStepHelp } from '../../../sheet/guideTexts';
import type { TabDefinition } from '../../../sheet/types';
import { LevelingBlock } from './LevelingBlock';

export const levelingTab: TabDefinition<DiceOperations> = {
  guide: { step: 5, help: levelingStepHelp, finish: true },
  blocks: [{ key: 'DaggerheartLevelingV2', component: LevelingBlock }],
};
