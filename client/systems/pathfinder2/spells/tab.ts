import type { DiceOperations } from '../../../dice/roller';
import type { TabDefinition } from '../../../sheet/types';
import { SpellsTab } from './SpellsTab';

export const spellsTab: TabDefinition<DiceOperations> = {
  blocks: [{ key: 'Pathfinder2Spells', component: SpellsTab }],
};
