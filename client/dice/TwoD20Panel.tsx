import { For, Show } from 'solid-js';
import { fillPlaceholders } from '../i18n/localized';
import { BlockBoundary } from '../ui/BlockBoundary';
import { DieFace } from './DieFace';
import { RollPanelFrame } from './RollPanelFrame';
import { Stepper } from './Stepper';
import { SectionTitle } from './sections/common';
import type { TwoD20Dice } from './twoD20';
import { useDiceTexts } from './useDiceTexts';
import './dice.css';

/** The Fallout sheet's dice panel: a 2d20 check, and for an attack its combat dice. */
export function TwoD20Panel(props: { dice: TwoD20Dice; characterId: string | number }) {
  return (
    <BlockBoundary payload={{ provider: 'fallout', key: 'Roll' }}>
      <TwoD20Content {...props} />
    </BlockBoundary>
  );
}

function TwoD20Content(props: { dice: TwoD20Dice; characterId: string | number }) {
  const texts = useDiceTexts();
  const state = () => props.dice.state;

  return (
    <RollPanelFrame
      label={texts().twoD20Panel}
      characterId={props.characterId}
      open={state().open}
      onHide={() => props.dice.hide()}
      onCharacterChange={() => props.dice.close()}
      onRoll={(send, alert) => props.dice.roll(send, alert)}
      sections={(send, alert) => (
        <>
          <section class="roll-section" aria-label={state().title}>
            <SectionTitle title={state().title} />
            <div class="roll-row">
              <For each={Array.from({ length: props.dice.diceCount() }, (_, index) => index)}>
                {(index) => (
                  <Show when={state().result} fallback={<DieFace type="D20" text="D20" />}>
                    {(result) => (
                      <DieFace
                        type="D20"
                        text={result().rolls[index]?.total ?? ''}
                        label={fillPlaceholders(texts().reroll, {
                          die: 'd20',
                          value: result().rolls[index]?.total ?? '',
                        })}
                        onClick={() => void props.dice.reroll(index, send, alert)}
                      />
                    )}
                  </Show>
                )}
              </For>
            </div>
            <dl class="roll-counts">
              <dt>{texts().successes}</dt>
              <dd>{state().result?.successes ?? ''}</dd>
              <dt>{texts().complications}</dt>
              <dd>{state().result?.complications ?? ''}</dd>
            </dl>
            <div class="roll-controls">
              <button
                type="button"
                class="dice-button"
                aria-label={texts().addD20}
                disabled={state().extra >= 3}
                onClick={() => props.dice.changeExtra(1)}
              >
                +D20
              </button>
              <button
                type="button"
                class="dice-button"
                aria-label={texts().removeD20}
                disabled={state().extra <= -1}
                onClick={() => props.dice.changeExtra(-1)}
              >
                -D20
              </button>
              <span>{texts().targetNumber}</span>
              <Stepper
                value={state().target}
                what={texts().targetNumber}
                lowerDisabled={state().target <= state().expertise}
                raiseDisabled={state().target >= 20}
                onChange={(delta) => props.dice.changeTarget(delta)}
              />
            </div>
          </section>
          <Show when={state().attack}>
            {(attack) => (
              <section class="roll-section" aria-label={`${texts().damage}, ${state().title}`}>
                <SectionTitle title={`${texts().damage}, ${state().title}`} />
                <div class="roll-row">
                  <span>{attack().combatDice + attack().extraDice}x</span>
                  <DieFace type="D6" text="D6" />
                  <Stepper
                    value={attack().extraDice}
                    what={texts().combatDice}
                    lowerDisabled={attack().extraDice <= 0}
                    onChange={(delta) => props.dice.changeCombatDice(delta)}
                  />
                </div>
                <Show when={state().damage}>
                  {(damage) => (
                    <dl class="roll-counts">
                      <Show when={damage().damage !== undefined}>
                        <dt>{texts().damageResult}</dt>
                        <dd>{damage().damage}</dd>
                      </Show>
                      <Show when={damage().burst !== undefined}>
                        <dt>{texts().burst}</dt>
                        <dd>{damage().burst}</dd>
                      </Show>
                    </dl>
                  )}
                </Show>
              </section>
            )}
          </Show>
        </>
      )}
    />
  );
}
