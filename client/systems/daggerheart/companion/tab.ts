import type { DiceOperations } from '../../../dice/roller';
import type { TabDefinition } from '../../../sheet/types';
import { CompanionBlock } from './CompanionBlock';
import { CompanionBonuses } from './CompanionBonuses';

export const companionTab: TabDefinition<DiceOperations> = {
  blocks: [
    {
      key: 'DaggerheartCompanion',
      component: CompanionBlock,
      when: (character) => character.can_have_companion === true,
    },
    {
      key: 'DaggerheartCompanionBonuses',
      component: CompanionBonuses,
      when: (character) => character.can_have_companion === true,
    },
  ],
};
