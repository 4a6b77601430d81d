import { SlotMarks } from '../../../sheet/controls/SlotMarks';
import { numberOf, numbersOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { HealthRow } from './HealthRow';
import { applyHealthChange, type HitPoints } from './health';
import { usePathfinder2CombatTexts } from './texts';

/** Hit points and dying: the sheet does the arithmetic and stores what it got. */
export function HealthBlock(props: Pick<BlockProps, 'character' | 'onReplaceCharacter'>) {
  const texts = usePathfinder2CombatTexts();
  const update = useCharacterUpdate(() => props.character);
  const health = (): HitPoints => {
    const values = numbersOf(props.character.health);
    return { current: values.current ?? 0, max: values.max ?? 0, temp: values.temp ?? 0 };
  };
  const dying = () => numberOf(props.character.dying_condition_value);
  const maxDying = () => numberOf(props.character.max_dying, 4);

  // Head-only: the record changes only once the service has stored the fields as sent.
  const sendHead = async (fields: Record<string, unknown>) => {
    if (await update(fields, { onlyHead: true, alert: true })) props.onReplaceCharacter(fields);
  };

  return (
    <section class="pf2-health-block">
      <HealthRow
        current={health().current}
        max={health().max}
        temp={health().temp}
        onHealth={(direction, amount) => {
          const next = applyHealthChange(health(), direction, amount);
          if (next) void sendHead({ health: next });
        }}
        onTemp={(delta) => {
          const temp = health().temp + delta;
          if (temp >= 0) void sendHead({ health: { ...health(), temp } });
        }}
      >
        <div class="pf2-dying">
          <span>{texts().dying}</span>
          <SlotMarks
            total={maxDying()}
            spent={dying()}
            label={texts().dying}
            onSpend={() => sendHead({ dying_condition_value: Math.min(dying() + 1, maxDying()) })}
            onFree={() => sendHead({ dying_condition_value: Math.max(0, dying() - 1) })}
          />
        </div>
      </HealthRow>
    </section>
  );
}
