import type { DiceOperations } from '../../../dice/roller';
import { conditionsBlock } from '../../../sheet/conditions/conditionsBlock';
import type { TabDefinition } from '../../../sheet/types';
import { pathfinder2Reference } from '../reference';

export const abilitiesTab: TabDefinition<DiceOperations> = {
  blocks: [conditionsBlock(pathfinder2Reference.conditions)],
};
