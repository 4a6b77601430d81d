import { Show } from 'solid-js';
import { Markup } from '../../../ui/Markup';
import { Toggle } from '../../../ui/Toggle';
import type { SpellsContext } from './context';
import { SpellMarks } from './Dnd2024SpellEntry';
import type { CatalogueSpell } from './model';
import { SpellAttributes } from './SpellAttributes';

/** A catalogue spell in learning mode, with its learn or forget control. */
export function CatalogueRow(props: { spell: CatalogueSpell; ctx: SpellsContext; onlyAvailable: boolean }) {
  const t = () => props.ctx.texts;
  const known = () => props.ctx.knownFor(props.spell.id);
  const learned = () => props.ctx.isLearned(props.spell.id);
  const granted = () => {
    const spell = known();
    return learned() && (spell === undefined || props.ctx.isGranted(spell));
  };
  const classes = () => {
    if (!props.onlyAvailable) return props.spell.classes.map(props.ctx.className).join(' * ');
    const spell = known();
    return spell && !granted() && spell.preparedBy ? props.ctx.className(spell.preparedBy) : '';
  };
  const dnd2024 = () => props.ctx.edition === 'dnd2024';

  const control = () => (
    <Show when={!granted()}>
      <Show
        when={dnd2024()}
        fallback={
          <button
            type="button"
            class="dnd-step"
            aria-label={`${learned() ? t().forget : t().learn} ${props.spell.name}`}
            onClick={() => (learned() ? props.ctx.forget(props.spell) : props.ctx.learn(props.spell))}
          >
            {learned() ? '−' : '+'}
          </button>
        }
      >
        <Toggle
          aria-label={`${learned() ? t().forget : t().learn} ${props.spell.name}`}
          checked={learned()}
          onToggle={() => (learned() ? props.ctx.forget(props.spell) : props.ctx.learn(props.spell))}
        />
      </Show>
    </Show>
  );

  return (
    <div class="dnd-catalogue-spell" data-catalogue-spell={String(props.spell.id)}>
      {/* biome-ignore lint/a11y/useKeyWithClickEvents: the expand button is the keyboard's way in. */}
      {/* biome-ignore lint/a11y/noStaticElementInteractions: a larger pointer target for the same toggle. */}
      <div
        class="dnd-spell-header"
        onClick={(event) => {
          if (!dnd2024() || (event.target as HTMLElement).closest('button, label, input')) return;
          props.ctx.toggleDescription(props.spell.id, props.spell.details?.damageUp === true);
        }}
      >
        <span classList={{ dimmed: !learned() }}>{props.spell.name}</span>
        <SpellMarks
          ritual={props.spell.details?.ritual === true}
          concentration={props.spell.details?.concentration === true}
          ctx={props.ctx}
        />
        <Show when={classes()}>
          <span class="dnd-small">{classes()}</span>
        </Show>
        {control()}
        <Show when={dnd2024()}>
          <button
            type="button"
            class="dnd-expand"
            aria-expanded={props.ctx.expanded(props.spell.id)}
            aria-label={props.spell.name}
            onClick={() =>
              props.ctx.toggleDescription(props.spell.id, props.spell.details?.damageUp === true)
            }
          >
            ⌄
          </button>
        </Show>
      </div>
      <Show when={props.spell.details}>
        {(details) => (
          <SpellAttributes
            details={details()}
            texts={t()}
            locale={props.ctx.locale}
            characterLevel={props.ctx.characterLevel}
            attackBonus={details().attackBonus ?? props.ctx.classAttack}
            saveDc={details().saveDc ?? props.ctx.classSaveDc}
          />
        )}
      </Show>
      <Show when={props.ctx.expanded(props.spell.id) && props.ctx.description(props.spell.id)}>
        {(html) => <Markup html={html()} class="dnd-spell-description" />}
      </Show>
    </div>
  );
}
