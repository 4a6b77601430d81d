import type { DiceOperations } from '../../../dice/roller';
import { conditionsBlock } from '../../../sheet/conditions/conditionsBlock';
import type { TabDefinition } from '../../../sheet/types';
import { pathfinder2Reference } from '../reference';
import { AbilitiesBlock } from './AbilitiesBlock';
import { abilitiesStepHelp, skillsStepHelp } from './guideTexts';
import { InfoBlock } from './InfoBlock';
import { SavingThrowsBlock } from './SavingThrowsBlock';
import { SkillsBlock } from './SkillsBlock';

export const abilitiesTab: TabDefinition<DiceOperations> = {
  blocks: [
    { key: 'Pathfinder2Info', component: InfoBlock },
    { key: 'Pathfinder2Abilities', component: AbilitiesBlock, guide: { step: 1, help: abilitiesStepHelp } },
    { key: 'Pathfinder2SavingThrows', component: SavingThrowsBlock },
    {
      key: 'Pathfinder2Skills',
      component: SkillsBlock,
      guide: { step: 2, help: skillsStepHelp, finish: true },
    },
    conditionsBlock(pathfinder2Reference.conditions),
  ],
};
