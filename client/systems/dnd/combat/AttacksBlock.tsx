import type { DiceOperations } from '../../../dice/roller';
import { AttacksPanel } from '../../../sheet/resources/AttacksPanel';
import type { BlockProps } from '../../../sheet/types';

/** The character's attacks, rolled through the sheet's D20 test and damage dice. */
export function AttacksBlock(props: BlockProps<DiceOperations>) {
  return (
    <AttacksPanel
      character={props.character}
      openD20Test={(command, title, bonus) => props.dice.openD20Test(command, title, bonus)}
      openD20Attack={(command, title, bonus, dices, damageBonus) =>
        props.dice.openD20Attack(command, title, bonus, dices, damageBonus)
      }
    />
  );
}
