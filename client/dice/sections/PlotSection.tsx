import { For, Show } from 'solid-js';
import { DieFace } from '../DieFace';
import { plotFaceText } from '../rules';
import { Stepper } from '../Stepper';
import { useDiceTexts } from '../useDiceTexts';
import { type SectionProps, SectionTitle } from './common';

export function PlotSection(props: SectionProps) {
  const texts = useDiceTexts();
  const count = () => props.roller.state.plot;
  const result = () => props.roller.state.results.plot;
  return (
    <Show when={count() > 0}>
      <section class="roll-section" aria-label={texts().plotTitle}>
        <SectionTitle title={texts().plotTitle} />
        <div class="roll-row">
          <For each={Array.from({ length: count() })}>
            {(_, index) => (
              <DieFace
                type="D6"
                text={result() ? plotFaceText(result()?.rolls[index()]) : ''}
                label={texts().plotDice}
              />
            )}
          </For>
          <Stepper
            value={count()}
            what={texts().plotCount}
            lowerDisabled={count() <= 1}
            raiseDisabled={count() >= 2}
            onChange={(delta) => props.roller.setPlotCount(count() + delta === 2 ? 2 : 1)}
          />
        </div>
      </section>
    </Show>
  );
}
