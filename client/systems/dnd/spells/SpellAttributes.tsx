import { For, Show } from 'solid-js';
import { localized } from '../../../i18n/localized';
import { DieButton } from '../../../sheet/controls/DieButton';
import { signedModifier } from '../../../ui/signedModifier';
import { dnd2024Reference } from '../reference';
import { attributeText, componentsText, effectDice, markerEffects } from './attributes';
import type { SpellDetails } from './model';
import type { SpellTexts } from './texts';

const markerGlyph: Record<string, string> = { heal: '✚', buff: '▲', debuff: '▼' };

/** Casting time, range, attack or save, effects, components and duration of a D&D 2024 spell. */
export function SpellAttributes(props: {
  details: SpellDetails;
  texts: SpellTexts;
  locale: string;
  characterLevel: number;
  attackBonus?: number;
  saveDc?: number;
  /** Known spells roll their attack; catalogue rows only show it. */
  onAttack?: () => void;
}) {
  const t = () => props.texts;
  const time = () =>
    attributeText(props.details.time, { A: 'A', BA: 'BA', R: 'R' }, { h: t().hr, m: t().min });
  const range = () =>
    attributeText(
      props.details.range,
      { self: t().self, touch: t().touch, none: '' },
      { ft: t().ft, mile: t().mil },
    );
  const duration = () =>
    props.details.duration === ''
      ? ''
      : attributeText(
          props.details.duration,
          { instant: t().instant },
          { r: t().rn, m: t().min, h: t().hr, d: t().d },
        );
  const attack = () => (props.details.hit ? props.attackBonus : undefined);
  const save = () => (props.details.dc !== '' ? props.saveDc : undefined);
  const abilityShort = () => {
    const entry = dnd2024Reference.abilities[props.details.dc];
    return entry ? localized(entry.shortName, props.locale) : props.details.dc;
  };

  return (
    <span class="dnd-spell-attrs">
      <Show when={time()}>
        <span data-attr="time">{time()}</span>
      </Show>
      <Show when={range()}>
        <span data-attr="range">{range()}</span>
      </Show>
      <Show when={attack() !== undefined}>
        <Show
          when={props.onAttack}
          fallback={<span data-attr="attack">{signedModifier(attack() ?? 0)}</span>}
        >
          {(roll) => <DieButton small value={attack() ?? 0} label={t().spellAttack} onClick={roll()} />}
        </Show>
      </Show>
      <Show when={save() !== undefined}>
        <span data-attr="save">
          {abilityShort().toUpperCase()} {save()}
        </span>
      </Show>
      <For each={props.details.effects}>
        {(effect) => (
          <Show
            when={!(markerEffects as readonly string[]).includes(effect)}
            fallback={
              <span data-attr="effect" role="img" aria-label={t()[effect as (typeof markerEffects)[number]]}>
                {markerGlyph[effect]}
              </span>
            }
          >
            <span data-attr="damage">
              <span role="img" aria-label={t().damage}>
                ✦
              </span>
              {effectDice(effect, props.characterLevel, props.details.damageUp)}
            </span>
          </Show>
        )}
      </For>
      <Show when={componentsText(props.details.components)}>
        <span data-attr="components">{componentsText(props.details.components)}</span>
      </Show>
      <Show when={duration()}>
        <span data-attr="duration">{duration()}</span>
      </Show>
    </span>
  );
}
