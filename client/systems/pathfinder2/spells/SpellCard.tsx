import { createSignal, For, type JSX, Show } from 'solid-js';
import { DieButton } from '../../../sheet/controls/DieButton';
import { Markup } from '../../../ui/Markup';
import { type CatalogueSpell, durationText, priceText, rangeText, type SpellBook } from './model';
import type { SpellTexts } from './texts';

export interface SpellCardProps {
  spell: CatalogueSpell;
  texts: SpellTexts;
  /** The rank the card stands under; a higher one than the spell's own makes it heightened. */
  shownRank?: number;
  cantripLevel: number;
  kind?: SpellBook;
  /** Catalogue cards name the spell's own rank in the header. */
  showRank?: boolean;
  prepareMode?: boolean;
  signature?: { filled: boolean; onToggle: () => void };
  innate?: { attack: number; dc: number; limit: number | null; onAttack: () => void };
  controls?: JSX.Element;
}

const defenseKeys = ['ac', 'fortitude', 'reflex', 'will'] as const;

/** One spell: a header with its controls and a body opened from the title. */
export function SpellCard(props: SpellCardProps) {
  const [open, setOpen] = createSignal(false);
  const t = () => props.texts;
  const heightenedBy = () => {
    if (props.spell.rank === 0) return props.cantripLevel - 1;
    return props.shownRank === undefined ? 0 : props.shownRank - props.spell.rank;
  };
  const suffix = () =>
    props.kind === 'innate' ? t().innateSuffix : props.kind === 'additional' ? t().additionalSuffix : '';
  const defense = () => {
    const key = defenseKeys.find((entry) => entry === props.spell.defense);
    return key === undefined ? '' : t()[key];
  };
  const range = () => rangeText(props.spell.range, t());
  const duration = () => durationText(props.spell.duration, t());

  return (
    <div class="pf2-spell" data-spell={props.spell.id}>
      <div class="dnd-spell-header">
        <Show when={props.signature}>
          {(signature) => (
            <button
              type="button"
              class="pf2-star"
              aria-pressed={signature().filled}
              aria-label={`${t().signature} ${props.spell.title}`}
              onClick={() => signature().onToggle()}
            >
              {signature().filled ? '★' : '☆'}
            </button>
          )}
        </Show>
        <button type="button" class="pf2-spell-title" aria-expanded={open()} onClick={() => setOpen(!open())}>
          {props.spell.title}
        </button>
        <Show when={priceText(props.spell.price)}>
          <span class="dnd-small">{priceText(props.spell.price)}</span>
        </Show>
        <Show when={props.showRank && props.spell.rank > 0}>
          <span class="dnd-small">{`${props.spell.rank} ${t().level}`}</span>
        </Show>
        <Show when={suffix()}>
          <span class="dnd-small">{suffix().trim()}</span>
        </Show>
        <Show when={props.innate}>
          {(innate) => (
            <DieButton
              small
              value={innate().attack}
              label={`${t().spellAttack} ${props.spell.title}`}
              onClick={() => innate().onAttack()}
            />
          )}
        </Show>
        <Show when={!props.prepareMode}>{props.controls}</Show>
      </div>
      <Show when={props.prepareMode}>{props.controls}</Show>
      <Show when={!props.prepareMode}>
        <div class="pf2-spell-sub">
          <Show when={heightenedBy() > 0}>
            <span class="pf2-heightened">{`${t().heightened} +${heightenedBy()}`}</span>
          </Show>
          <Show when={props.innate}>
            {(innate) => (
              <>
                <span>{`${t().saveDc}: ${innate().dc}`}</span>
                <Show when={innate().limit !== null}>
                  <span>{`${t().limit}: ${innate().limit}`}</span>
                </Show>
              </>
            )}
          </Show>
          <For each={props.spell.tags}>{(tag) => <span class="pf2-tag">{tag}</span>}</For>
        </div>
      </Show>
      <Show when={open()}>
        <div class="pf2-spell-body">
          <Show when={range()}>
            <p>{`${t().distance}${range()}`}</p>
          </Show>
          <Show when={duration()}>
            <p>{`${t().duration}${duration()}`}</p>
          </Show>
          <Show when={defense()}>
            <p>{`${t().defense}${defense()}`}</p>
          </Show>
          <Show when={props.spell.sustained}>
            <p>{t().sustained}</p>
          </Show>
          <Markup html={props.spell.description} />
          <For each={props.spell.enhancements}>
            {(enhancement) => (
              <div class="pf2-enhancement">
                <strong>
                  {[enhancement.name, enhancement.time.toUpperCase(), enhancement.concentrate ? 'C' : '']
                    .filter((part) => part !== '')
                    .join(' ')}
                  {': '}
                </strong>
                <Markup html={enhancement.description} />
              </div>
            )}
          </For>
        </div>
      </Show>
    </div>
  );
}
