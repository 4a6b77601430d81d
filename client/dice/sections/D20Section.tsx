import { For, Index, Show } from 'solid-js';
import { fillPlaceholders } from '../../i18n/localized';
import { DieFace } from '../DieFace';
import { pairNumber } from '../results';
import { useDiceTexts } from '../useDiceTexts';
import { Outcome, type SectionProps, SectionTitle, TestControls } from './common';

export function D20Section(props: SectionProps) {
  const texts = useDiceTexts();
  const test = () => props.roller.state.d20;
  const result = () => props.roller.state.results.d20;
  const modifier = () => (test()?.bonus ?? 0) + (test()?.addBonus ?? 0);
  const extraFaces = () => Array.from({ length: Math.abs(test()?.adv ?? 0) });

  return (
    <Show when={test()}>
      {(current) => (
        <section class="roll-section" aria-label={current().title ?? 'D20'}>
          <SectionTitle title={current().title} />
          <div class="roll-row">
            <Show
              when={result()}
              fallback={
                <>
                  <DieFace type="D20" text="D20" />
                  <For each={extraFaces()}>
                    {() => <DieFace type="D20" text={current().adv > 0 ? texts().adv : texts().dis} />}
                  </For>
                </>
              }
            >
              {(shown) => (
                <Index each={shown().rolls}>
                  {(pair, index) => (
                    <DieFace
                      type={pair()[0]}
                      text={pair()[1]}
                      minimum={
                        shown().final_roll !== undefined && pairNumber(pair()[1]) !== shown().final_roll
                      }
                      label={fillPlaceholders(texts().reroll, { die: pair()[0], value: pair()[1] })}
                      onClick={() => void props.roller.rerollD20(index, props.send, props.alert)}
                    />
                  )}
                </Index>
              )}
            </Show>
            <Outcome
              modifier={modifier()}
              result={result()}
              badges={{
                crit_success: { kind: 'crit', text: texts().crit },
                crit_failure: { kind: 'fail', text: texts().critFail },
              }}
            />
          </div>
          <TestControls {...props} section="d20" addBonus={current().addBonus} />
        </section>
      )}
    </Show>
  );
}
