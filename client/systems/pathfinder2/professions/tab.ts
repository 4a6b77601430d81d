import type { DiceOperations } from '../../../dice/roller';
import type { TabDefinition } from '../../../sheet/types';

export const professionsTab: TabDefinition<DiceOperations> = { blocks: [] };
