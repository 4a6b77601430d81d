import { For } from 'solid-js';
import { Stepper } from '../../../sheet/controls/Stepper';
import type { BlockProps } from '../../../sheet/types';
import { useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { numberOf } from '../record';
import { useCosmereTexts } from '../texts';

type Resource = 'health' | 'focus' | 'investiture';
const resources: readonly Resource[] = ['health', 'focus', 'investiture'];

/** Health, focus and investiture, each moved one at a time within 0 and its maximum. */
export function ResourcesBlock(props: BlockProps) {
  const texts = useCosmereTexts();
  const update = useCharacterUpdate(() => props.character);
  const value = (key: Resource) => numberOf(props.character[key]);
  const max = (key: Resource) => numberOf(props.character[`${key}_max`]);

  const change = async (key: Resource, by: number) => {
    const next = value(key) + by;
    if (next < 0 || next > max(key)) return;
    const reply = await update({ [key]: next }, { onlyHead: true, alert: true });
    if (reply) props.onReplaceCharacter({ [key]: next });
  };

  return (
    <section class="dnd-block cosmere-resources" aria-label={texts().health}>
      <For each={resources}>
        {(key) => (
          <div class="cosmere-resource" data-resource={key}>
            <span class="stat-title">{texts()[key]}</span>
            <Stepper
              label={texts()[key]}
              value={`${value(key)} / ${max(key)}`}
              onDecrease={() => change(key, -1)}
              onIncrease={() => change(key, 1)}
            />
          </div>
        )}
      </For>
    </section>
  );
}
