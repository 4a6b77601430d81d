import { Index, Show } from 'solid-js';
import { rollOne } from '../../bot/commands';
import { fillPlaceholders } from '../../i18n/localized';
import { DieFace } from '../DieFace';
import { Stepper } from '../Stepper';
import { useDiceTexts } from '../useDiceTexts';
import { type SectionProps, SectionTitle, Total } from './common';

export function DamageSection(props: SectionProps) {
  const texts = useDiceTexts();
  const damage = () => props.roller.state.damage;
  const result = () => props.roller.state.results.damage;
  const testTitle = () => props.roller.state.d20?.title ?? props.roller.state.duality?.title;
  const title = () => {
    if (!damage()?.titled) return undefined;
    return testTitle() ? `${texts().damage}, ${testTitle()}` : texts().damage;
  };
  /** The rolled pair shown on a face: only one that exists and names a die. */
  const pairAt = (index: number) => {
    const pair = result()?.rolls[index];
    return pair?.[0].toLowerCase().includes('d') ? pair : undefined;
  };

  return (
    <Show when={damage()}>
      {(current) => (
        <section class="roll-section" aria-label={title() ?? texts().diceBox}>
          <SectionTitle title={title()} />
          <div class="roll-row">
            <Index each={current().dices}>
              {(die, index) => (
                <Show
                  when={result()}
                  fallback={
                    <DieFace
                      type={die()}
                      text={die()}
                      label={fillPlaceholders(texts().removeDie, { die: die() })}
                      onClick={() => props.roller.removeDie(index)}
                    />
                  }
                >
                  <DieFace
                    type={die()}
                    text={pairAt(index)?.[1] ?? die()}
                    label={fillPlaceholders(texts().reroll, { die: die(), value: pairAt(index)?.[1] ?? '' })}
                    onClick={() => {
                      const label = result()?.rolls[index]?.[0] ?? die();
                      void props.roller.rerollDamage(index, rollOne(label), props.send, props.alert);
                    }}
                  />
                </Show>
              )}
            </Index>
            <Total value={result()?.total} />
          </div>
          <div class="roll-controls">
            <Stepper
              value={current().damageBonus}
              signed
              hideZero
              what={texts().damageBonus}
              onChange={(delta) => props.roller.changeDamageBonus(delta)}
            />
          </div>
        </section>
      )}
    </Show>
  );
}
