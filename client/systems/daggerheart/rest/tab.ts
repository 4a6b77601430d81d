import type { DiceOperations } from '../../../dice/roller';
import type { TabDefinition } from '../../../sheet/types';
import { RestBlock } from './RestBlock';

export const restTab: TabDefinition<DiceOperations> = {
  blocks: [{ key: 'DaggerheartRest', component: RestBlock }],
};
