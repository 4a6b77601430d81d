import { For, Show } from 'solid-js';
import { DieFace } from '../DieFace';
import { percentileFaceText } from '../rules';
import type { DiceTexts } from '../texts';
import { useDiceTexts } from '../useDiceTexts';
import { AdvantageButtons, type SectionProps, SectionTitle, Total } from './common';

const statusTexts: Record<string, keyof DiceTexts> = {
  fumble: 'fumble',
  crit: 'crit',
  extreme_success: 'extremeSuccess',
  hard_success: 'hardSuccess',
  regular_success: 'success',
  failure: 'failure',
};

export function PercentileSection(props: SectionProps) {
  const texts = useDiceTexts();
  const test = () => props.roller.state.percentile;
  const result = () => props.roller.state.results.percentile;
  /** Tens first, the extra tens dice (third pair on), the units last. */
  const faces = () => {
    const rolls = result()?.rolls ?? [];
    const [tens, units, ...extra] = rolls;
    const shown: string[] = [];
    if (tens) shown.push(percentileFaceText(tens[1], true));
    for (const pair of extra) shown.push(percentileFaceText(pair[1], true));
    if (units) shown.push(percentileFaceText(units[1], false));
    return shown;
  };
  const statusText = () => {
    const key = statusTexts[result()?.status ?? ''];
    return key ? texts()[key] : undefined;
  };

  return (
    <Show when={test()}>
      {(current) => (
        <section class="roll-section" aria-label={current().title ?? 'D100'}>
          <SectionTitle title={current().title} />
          <div class="roll-row">
            <Show
              when={result()}
              fallback={
                <>
                  <DieFace type="D10" text="x0" />
                  <For each={Array.from({ length: Math.abs(current().adv) })}>
                    {() => <DieFace type="D10" text={current().adv > 0 ? texts().adv : texts().dis} />}
                  </For>
                  <DieFace type="D10" text="x" />
                </>
              }
            >
              <For each={faces()}>{(text) => <DieFace type="D10" text={text} />}</For>
            </Show>
            <Total value={result()?.total}>
              <Show when={statusText()}>
                <span class="roll-status">{statusText()}</span>
              </Show>
            </Total>
          </div>
          <div class="roll-controls">
            <AdvantageButtons onChange={(delta) => props.roller.changeAdvantage('percentile', delta)} />
          </div>
        </section>
      )}
    </Show>
  );
}
