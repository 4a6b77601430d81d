import { Show } from 'solid-js';
import { Stepper } from '../../../sheet/controls/Stepper';
import { numberOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { replyCharacter, useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { useCombatTexts } from './texts';

/** D&D 2024 exhaustion: the service applies the penalties; the block states them. */
export function Exhaustion(props: Pick<BlockProps, 'character' | 'onReplaceCharacter'>) {
  const texts = useCombatTexts();
  const update = useCharacterUpdate(() => props.character);
  const level = () => numberOf(props.character.exhaustion);

  const change = async (next: number) => {
    if (next < 0 || next > 6) return;
    const record = replyCharacter(await update({ exhaustion: next }, { alert: true }));
    if (record) props.onReplaceCharacter(record);
  };

  return (
    <div class="dnd-exhaustion">
      <h3 class="dnd-block-title">{texts().exhaustion}</h3>
      <Stepper
        label={texts().exhaustion}
        value={<span class="dnd-exhaustion-level">{level()}</span>}
        onDecrease={() => change(level() - 1)}
        onIncrease={() => change(level() + 1)}
      />
      <Show when={level() > 0} fallback={<p class="dnd-small">{texts().noPenalty}</p>}>
        <p class="dnd-small">
          {texts().speedDecreased} {5 * level()}
        </p>
        <p class="dnd-small">
          {texts().testDecreased} {2 * level()}
        </p>
        <p class="dnd-small">{texts().exhaustionDeath}</p>
      </Show>
    </div>
  );
}
