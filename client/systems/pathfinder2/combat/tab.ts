import type { DiceOperations } from '../../../dice/roller';
import { featuresBlock } from '../../../sheet/features/featuresBlock';
import { attacksBlock } from '../../../sheet/resources/attacksBlock';
import type { TabDefinition } from '../../../sheet/types';
import { pathfinder2FeatureExtras, pathfinder2FeatureFilters } from '../featureFilters';

export const combatTab: TabDefinition<DiceOperations> = {
  blocks: [
    attacksBlock((dice: DiceOperations) => ({
      openD20Test: dice.openD20Test,
      openD20Attack: dice.openD20Attack,
    })),
    featuresBlock(pathfinder2FeatureFilters, { extras: pathfinder2FeatureExtras }),
  ],
};

export const restTab: TabDefinition<DiceOperations> = { blocks: [] };
