import type { DiceOperations } from '../../../dice/roller';
import type { TabDefinition } from '../../../sheet/types';
import { LanguagesBlock } from './LanguagesBlock';
import { ProfessionsBlock } from './ProfessionsBlock';

export const professionsTab: TabDefinition<DiceOperations> = {
  blocks: [
    { key: 'Languages', component: LanguagesBlock },
    { key: 'Pathfinder2Professions', component: ProfessionsBlock },
  ],
};
