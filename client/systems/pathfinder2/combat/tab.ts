import type { DiceOperations } from '../../../dice/roller';
import { featuresBlock } from '../../../sheet/features/featuresBlock';
import { attacksBlock } from '../../../sheet/resources/attacksBlock';
import type { TabDefinition } from '../../../sheet/types';
import { pathfinder2FeatureExtras, pathfinder2FeatureFilters } from '../featureFilters';
import { DamageImpactBlock } from './DamageImpactBlock';
import { HealthBlock } from './HealthBlock';
import { RestBlock } from './RestBlock';
import { StaticBlock } from './StaticBlock';

export const combatTab: TabDefinition<DiceOperations> = {
  blocks: [
    { key: 'Pathfinder2Static', component: StaticBlock },
    { key: 'Pathfinder2Health', component: HealthBlock },
    { key: 'Pathfinder2Damages', component: DamageImpactBlock },
    attacksBlock((dice: DiceOperations) => ({
      openD20Test: dice.openD20Test,
      openD20Attack: dice.openD20Attack,
    })),
    featuresBlock(pathfinder2FeatureFilters, { extras: pathfinder2FeatureExtras }),
  ],
};

export const restTab: TabDefinition<DiceOperations> = {
  blocks: [{ key: 'Pathfinder2Rest', component: RestBlock }],
};
