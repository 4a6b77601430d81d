import type { DiceOperations } from '../../../dice/roller';
import { numberOf, numbersOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { StatsRow } from './StatsRow';
import { usePathfinder2CombatTexts } from './texts';

export function StaticBlock(props: BlockProps<DiceOperations>) {
  const texts = usePathfinder2CombatTexts();
  const classDc = () => {
    const value = props.character.class_dc;
    return typeof value === 'number' && Number.isFinite(value) ? value : null;
  };
  return (
    <StatsRow
      armorClass={numberOf(props.character.armor_class)}
      classDc={classDc()}
      perception={numberOf(props.character.perception)}
      speed={numberOf(props.character.speed)}
      speeds={numbersOf(props.character.speeds)}
      onPerception={() =>
        props.dice.openD20Test(
          '/check initiative empty',
          texts().perception,
          numberOf(props.character.perception),
        )
      }
    />
  );
}
