import type { DiceOperations } from '../../../dice/roller';
import type { TabDefinition } from '../../../sheet/types';

export const companionTab: TabDefinition<DiceOperations> = { blocks: [] };
export const animalCompanionTab: TabDefinition<DiceOperations> = { blocks: [] };
