import type { DiceOperations } from '../../../dice/roller';
import type { TabDefinition } from '../../../sheet/types';

export const classLevelsTab: TabDefinition<DiceOperations> = { blocks: [] };
