import { For, Index } from 'solid-js';
import type { FateOperations } from '../../dice/fate';
import { numbersOf } from '../../sheet/record';
import type { BlockProps } from '../../sheet/types';
import { useCharacterUpdate } from '../../sheet/useCharacterUpdate';
import { Button } from '../../ui/Button';
import { flippedBox } from './reference';
import { useFateTexts } from './texts';

const tracks = ['physical', 'mental'] as const;

export function VitalsBlock(props: BlockProps<FateOperations>) {
  const texts = useFateTexts();
  const update = useCharacterUpdate(() => props.character);
  const boxes = (track: string) => numbersOf(props.character.max_stress)[track] ?? 0;
  const marked = () => numbersOf(props.character.selected_stress);

  const send = async (stress: Record<string, number>) => {
    if (await update({ selected_stress: stress }, { onlyHead: true, alert: true })) {
      props.onReplaceCharacter({ selected_stress: stress });
    }
  };
  const title = (track: string) => (track === 'physical' ? texts().physicalStress : texts().mentalStress);

  return (
    <section class="dnd-block fate-vitals" aria-label={texts().vitals}>
      <h2 class="dnd-block-title">{texts().vitals}</h2>
      <For each={tracks}>
        {(track) => (
          <div class="fate-track" data-track={track}>
            <span class="fate-track-name">{title(track)}</span>
            <Index each={Array.from({ length: boxes(track) })}>
              {(_, box) => {
                const on = () => ((marked()[track] ?? 0) & (1 << box)) !== 0;
                return (
                  <button
                    type="button"
                    class="fate-box"
                    classList={{ marked: on() }}
                    aria-pressed={on()}
                    aria-label={`${title(track)} ${box + 1}`}
                    onClick={() => send({ ...marked(), [track]: flippedBox(marked()[track], box) })}
                  >
                    {box + 1}
                  </button>
                );
              }}
            </Index>
          </div>
        )}
      </For>
      <Button size="small" variant="outlined" onClick={() => send({})}>
        {texts().clear}
      </Button>
    </section>
  );
}
