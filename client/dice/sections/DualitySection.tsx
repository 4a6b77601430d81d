import { Index, Show } from 'solid-js';
import { rollOne } from '../../bot/commands';
import { fillPlaceholders } from '../../i18n/localized';
import { SettingsIcon } from '../../ui/icons';
import { DieFace } from '../DieFace';
import { useDiceTexts } from '../useDiceTexts';
import { Outcome, type SectionProps, SectionTitle, TestControls } from './common';

export function DualitySection(props: SectionProps & { advantageDice?: string | null }) {
  const texts = useDiceTexts();
  const test = () => props.roller.state.duality;
  const result = () => props.roller.state.results.duality;
  const preferences = () => props.roller.state.preferences;
  const modifier = () => (test()?.bonus ?? 0) + (test()?.addBonus ?? 0);
  const thirdDie = () => ((test()?.adv ?? 0) > 0 ? (props.advantageDice ?? 'd6').toUpperCase() : 'D6');
  /** The die each position rolls: hope, fear, then the advantage or disadvantage die. */
  const dieAt = (index: number) =>
    [preferences().hopeDice, preferences().fearDice, thirdDie()][index] ?? 'D12';
  const modeAt = (index: number) => (index === 0 ? 'hope' : index === 1 ? 'fear' : undefined);

  return (
    <Show when={test()}>
      {(current) => (
        <section class="roll-section" aria-label={current().title ?? texts().hope}>
          <div class="roll-section-head">
            <SectionTitle title={current().title} />
            <button
              type="button"
              class="dice-icon-button"
              aria-label={texts().diceSettings}
              aria-pressed={props.roller.state.diceSettings}
              onClick={() => props.roller.toggleDiceSettings()}
            >
              <SettingsIcon />
            </button>
          </div>
          <div class="roll-row">
            <Show
              when={result()}
              fallback={
                <>
                  <Show when={props.roller.state.diceSettings}>
                    <button
                      type="button"
                      class="dice-step"
                      aria-label={texts().changeHope}
                      onClick={() => props.roller.cycleDualityDie('hopeDice')}
                    >
                      +
                    </button>
                  </Show>
                  <DieFace
                    type={preferences().hopeDice}
                    text={preferences().hopeDice}
                    mode="hope"
                    label={texts().hope}
                  />
                  <Show when={props.roller.state.diceSettings}>
                    <button
                      type="button"
                      class="dice-step"
                      aria-label={texts().changeFear}
                      onClick={() => props.roller.cycleDualityDie('fearDice')}
                    >
                      +
                    </button>
                  </Show>
                  <DieFace
                    type={preferences().fearDice}
                    text={preferences().fearDice}
                    mode="fear"
                    label={texts().fear}
                  />
                  <Show when={current().adv !== 0}>
                    <DieFace type={thirdDie()} text={current().adv > 0 ? texts().adv : texts().dis} />
                  </Show>
                </>
              }
            >
              {(shown) => (
                <Index each={shown().rolls}>
                  {(pair, index) => {
                    // The die that was actually rolled, as the reply names it; the face's own die otherwise.
                    const die = () => (/^d\d+$/i.test(pair()[0]) ? pair()[0] : dieAt(index));
                    return (
                      <DieFace
                        type={die()}
                        text={pair()[1]}
                        mode={modeAt(index)}
                        label={fillPlaceholders(texts().reroll, { die: die(), value: pair()[1] })}
                        onClick={() =>
                          void props.roller.rerollDuality(index, rollOne(die()), props.send, props.alert)
                        }
                      />
                    );
                  }}
                </Index>
              )}
            </Show>
            <Outcome
              modifier={modifier()}
              result={result()}
              badges={{
                crit_success: { kind: 'crit', text: texts().crit },
                with_hope: { kind: 'hope', text: texts().hope },
                with_fear: { kind: 'fear', text: texts().fear },
              }}
            />
          </div>
          <TestControls {...props} section="duality" addBonus={current().addBonus} />
        </section>
      )}
    </Show>
  );
}
