import type { DiceOperations } from '../../../dice/roller';
import type { TabDefinition } from '../../../sheet/types';
import { LevelingBlock } from './LevelingBlock';

export const classLevelsTab: TabDefinition<DiceOperations> = {
  blocks: [{ key: 'Pathfinder2Leveling', component: LevelingBlock }],
};
