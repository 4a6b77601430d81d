import { RollPanel } from '../../dice/RollPanel';
import { createDiceRoller, type DiceOperations } from '../../dice/roller';
import { avatarBlock } from '../../sheet/avatarBlock';
import { bonusesBlock } from '../../sheet/bonuses/bonusesBlock';
import { equipmentBlock } from '../../sheet/equipment/equipmentBlock';
import { notesBlock } from '../../sheet/notes/notesBlock';
import { SheetFrame } from '../../sheet/SheetFrame';
import type { SheetDefinition, SheetProps } from '../../sheet/types';
import { abilitiesTab } from './abilities/tab';
import { pathfinder2BonusConfig } from './bonusTargets';
import { combatTab, restTab } from './combat/tab';
import { animalCompanionTab, companionTab } from './companions/tab';
import { pathfinder2Equipment } from './equipment';
import { classLevelsTab } from './leveling/tab';
import { professionsTab } from './professions/tab';
import { spellsTab } from './spells/tab';

export const pathfinder2Sheet: SheetDefinition<DiceOperations> = {
  mainTab: 'abilities',
  rightTab: 'combat',
  tabs: (character) => [
    'combat',
    'equipment',
    'spells',
    'classLevels',
    ...(character.can_have_animal === true ? ['animalCompanion'] : []),
    ...(character.can_have_pet === true || character.can_have_familiar === true ? ['companion'] : []),
    'professions',
    'rest',
    'bonuses',
    'notes',
    'avatar',
  ],
  content: {
    abilities: abilitiesTab,
    combat: combatTab,
    equipment: { blocks: [equipmentBlock(pathfinder2Equipment)] },
    spells: spellsTab,
    classLevels: classLevelsTab,
    animalCompanion: animalCompanionTab,
    companion: companionTab,
    professions: professionsTab,
    rest: restTab,
    bonuses: { blocks: [bonusesBlock('Pathfinder2Bonuses', pathfinder2BonusConfig)] },
    notes: { blocks: [notesBlock()] },
    avatar: { blocks: [avatarBlock()] },
  },
};

export default function Pathfinder2Sheet(props: SheetProps) {
  const roller = createDiceRoller('pathfinder');
  return (
    <SheetFrame
      {...props}
      definition={pathfinder2Sheet}
      dice={roller.operations}
      panel={<RollPanel roller={roller} provider="pathfinder" characterId={props.character.id} />}
    />
  );
}
