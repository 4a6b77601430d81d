import type { DiceOperations } from '../../../dice/roller';
import type { TabDefinition } from '../../../sheet/types';
import { companionBlock } from './CompanionBlock';

export const companionTab: TabDefinition<DiceOperations> = { blocks: [companionBlock('pet')] };
export const animalCompanionTab: TabDefinition<DiceOperations> = { blocks: [companionBlock('animal')] };
