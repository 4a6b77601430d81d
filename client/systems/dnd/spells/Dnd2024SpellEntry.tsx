import { Show } from 'solid-js';
import { Markup } from '../../../ui/Markup';
import { Toggle } from '../../../ui/Toggle';
import { attackDice } from './attributes';
import type { SpellsContext } from './context';
import type { KnownSpell } from './model';
import { SpellAttributes } from './SpellAttributes';

/** The "R" and "C" marks after a title. */
export function SpellMarks(props: { ritual: boolean; concentration: boolean; ctx: SpellsContext }) {
  return (
    <>
      <Show when={props.ritual}>
        <span class="dnd-spell-mark">{props.ctx.texts.ritual}</span>
      </Show>
      <Show when={props.concentration}>
        <span class="dnd-spell-mark">{props.ctx.texts.concentration}</span>
      </Show>
    </>
  );
}

/** One D&D 2024 known spell: a header that expands to the description. */
export function Dnd2024SpellEntry(props: { spell: KnownSpell; ctx: SpellsContext }) {
  const t = () => props.ctx.texts;
  const granted = () => props.ctx.isGranted(props.spell);
  const details = () => props.spell.details;
  const attackBonus = () => details()?.attackBonus ?? props.ctx.classAttack;
  const saveDc = () => details()?.saveDc ?? props.ctx.classSaveDc;

  const rollAttack = () => {
    const bonus = attackBonus() ?? 0;
    const command = `/check attack "${props.spell.name}"`;
    const dice = attackDice(details()?.effects ?? [], props.ctx.characterLevel, details()?.damageUp === true);
    if (dice === undefined) props.ctx.dice.openD20Test(command, props.spell.name, bonus);
    else props.ctx.dice.openD20Attack(command, props.spell.name, bonus, dice, 0);
  };

  const grantedLine = () => {
    const data = props.spell.data ?? {};
    const parts: string[] = [];
    if (typeof data.limit === 'number') parts.push(`${data.limit} ${t().perDay}`);
    if (typeof data.level === 'number') parts.push(`${t().asLevel} ${data.level}`);
    return parts.join(', ');
  };

  return (
    <div
      class="dnd-spell"
      classList={{ dimmed: !props.spell.ready && !granted() }}
      data-spell={props.spell.slug}
    >
      {/* biome-ignore lint/a11y/useKeyWithClickEvents: the title button below is the keyboard's way in. */}
      {/* biome-ignore lint/a11y/noStaticElementInteractions: a larger pointer target for the same toggle. */}
      <div
        class="dnd-spell-header"
        onClick={(event) => {
          if ((event.target as HTMLElement).closest('button, label, input')) return;
          props.ctx.toggleDescription(props.spell.catalogueId, details()?.damageUp === true);
        }}
      >
        <Show when={!granted()} fallback={<span class="dnd-spell-title">{props.spell.name}</span>}>
          <button
            type="button"
            class="dnd-link dnd-spell-title"
            onClick={() => props.ctx.openNote(props.spell)}
          >
            {props.spell.name}
          </button>
        </Show>
        <SpellMarks
          ritual={details()?.ritual === true}
          concentration={details()?.concentration === true}
          ctx={props.ctx}
        />
        <Show when={!props.ctx.onlyPrepared && !granted() && props.ctx.preparing}>
          <Toggle
            aria-label={`${t().prepare} ${props.spell.name}`}
            checked={props.spell.ready}
            onToggle={() => props.ctx.prepare(props.spell, !props.spell.ready)}
          />
        </Show>
        <Show when={props.ctx.active === null}>
          <span class="dnd-small">
            {props.spell.preparedBy && !granted() ? props.ctx.className(props.spell.preparedBy) : t().static}
          </span>
        </Show>
        <button
          type="button"
          class="dnd-expand"
          aria-expanded={props.ctx.expanded(props.spell.catalogueId)}
          aria-label={props.spell.name}
          onClick={() => props.ctx.toggleDescription(props.spell.catalogueId, details()?.damageUp === true)}
        >
          ⌄
        </button>
      </div>
      <Show when={details()}>
        {(shown) => (
          <SpellAttributes
            details={shown()}
            texts={t()}
            locale={props.ctx.locale}
            characterLevel={props.ctx.characterLevel}
            attackBonus={attackBonus()}
            saveDc={saveDc()}
            onAttack={rollAttack}
          />
        )}
      </Show>
      <Show when={granted() && grantedLine()}>
        <p class="dnd-small">{grantedLine()}</p>
      </Show>
      <Show when={props.spell.notes}>
        <p class="dnd-small">{props.spell.notes}</p>
      </Show>
      <Show
        when={props.ctx.expanded(props.spell.catalogueId) && props.ctx.description(props.spell.catalogueId)}
      >
        {(html) => <Markup html={html()} class="dnd-spell-description" />}
      </Show>
    </div>
  );
}
