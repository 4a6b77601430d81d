import { For, Index, Show } from 'solid-js';
import { fillPlaceholders } from '../../i18n/localized';
import { signedModifier } from '../../ui/signedModifier';
import { DieFace } from '../DieFace';
import { pairNumber } from '../results';
import { Stepper } from '../Stepper';
import { useDiceTexts } from '../useDiceTexts';
import { AdvantageButtons, Badge, type SectionProps, SectionTitle, Total } from './common';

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
            <Show when={modifier() !== 0}>
              <span class="roll-modifier">{signedModifier(modifier())}</span>
            </Show>
            <Total value={result()?.total}>
              <Show when={result()?.status === 'crit_success'}>
                <Badge kind="crit">{texts().crit}</Badge>
              </Show>
              <Show when={result()?.status === 'crit_failure'}>
                <Badge kind="fail">{texts().critFail}</Badge>
              </Show>
            </Total>
          </div>
          <div class="roll-controls">
            <AdvantageButtons onChange={(delta) => props.roller.changeAdvantage('d20', delta)} />
            <Stepper
              value={current().addBonus}
              signed
              what={texts().modifier}
              onChange={(delta) => props.roller.changeAddBonus('d20', delta)}
            />
          </div>
        </section>
      )}
    </Show>
  );
}
