import type { DiceOperations } from '../../../dice/roller';
import type { TabDefinition } from '../../../sheet/types';
import { CraftBlock } from './CraftBlock';

export const craftTab: TabDefinition<DiceOperations> = {
  blocks: [{ key: 'DaggerheartCraft', component: CraftBlock }],
};
