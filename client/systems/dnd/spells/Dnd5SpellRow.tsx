import { Show } from 'solid-js';
import { numberOf } from '../../../sheet/record';
import { signedModifier } from '../../../ui/signedModifier';
import type { SpellsContext } from './context';
import type { KnownSpell } from './model';

/** What a granted spell's data says: "1 per day, as level 3, attack bonus +5, save DC 13". */
export function grantedDataText(data: Record<string, unknown>, ctx: Pick<SpellsContext, 'texts'>): string {
  const t = ctx.texts;
  const parts: string[] = [];
  if (typeof data.limit === 'number') parts.push(`${data.limit} ${t.perDay}`);
  if (typeof data.level === 'number') parts.push(`${t.asLevel} ${data.level}`);
  if (typeof data.attack_bonus === 'number')
    parts.push(`${t.attackBonus} ${signedModifier(data.attack_bonus)}`);
  if (typeof data.save_dc === 'number') parts.push(`${t.saveDcLower} ${data.save_dc}`);
  return parts.join(', ');
}

/** One D&D 5 known spell in its level's table. */
export function Dnd5SpellRow(props: { spell: KnownSpell; ctx: SpellsContext }) {
  const t = () => props.ctx.texts;
  const granted = () => props.ctx.isGranted(props.spell);
  const ownAbility = () => {
    const ability = props.spell.spellAbility;
    if (ability === null) return undefined;
    const attack = props.ctx.proficiencyBonus + numberOf(props.ctx.modifiers[ability]);
    return `${t().attackBonus} ${signedModifier(attack)}, ${t().saveDcLower} ${8 + attack}`;
  };
  return (
    <tr classList={{ dimmed: !props.spell.ready }} data-spell={props.spell.slug}>
      <td>
        <Show when={!granted()} fallback={<span>{props.spell.name}</span>}>
          <button type="button" class="dnd-link" onClick={() => props.ctx.openNote(props.spell)}>
            {props.spell.name}
          </button>
        </Show>
        <Show when={ownAbility()}>{(line) => <p class="dnd-small">{line()}</p>}</Show>
        <Show when={props.spell.data}>
          {(data) => <p class="dnd-small">{grantedDataText(data(), props.ctx)}</p>}
        </Show>
        <Show when={props.spell.notes}>
          <p class="dnd-small">{props.spell.notes}</p>
        </Show>
      </td>
      <Show when={props.ctx.active === null}>
        <td class="dnd-small">
          {props.spell.preparedBy && !granted() ? props.ctx.className(props.spell.preparedBy) : t().static}
        </td>
      </Show>
      <td>
        <Show when={props.ctx.preparing && !granted()}>
          <button
            type="button"
            class="dnd-step"
            aria-label={`${props.spell.ready ? t().unprepare : t().prepare} ${props.spell.name}`}
            onClick={() => props.ctx.prepare(props.spell, !props.spell.ready)}
          >
            {props.spell.ready ? '−' : '+'}
          </button>
        </Show>
      </td>
    </tr>
  );
}
