import { Show } from 'solid-js';
import { Button } from '../../../ui/Button';
import { CrossIcon } from '../../../ui/icons';
import { Markup } from '../../../ui/Markup';
import type { OwnedCard } from './model';
import { type DomainCardTexts, typeLabel } from './texts';

/** One of the character's cards in the loadout or the vault. */
export function OwnedCardEntry(props: {
  card: OwnedCard;
  domainName: string;
  texts: DomainCardTexts;
  onNote: () => void;
  onMove: () => Promise<void>;
  onRemove: () => Promise<void>;
}) {
  const moveLabel = () => {
    const target = props.card.ready ? props.texts.toVault : props.texts.toLoadout;
    const recall = props.card.recall === undefined ? '' : ` (${props.texts.recallCost} ${props.card.recall})`;
    return `${target} ${props.card.title}${recall}`;
  };
  return (
    <article class="dh-card" data-card={props.card.slug}>
      <div class="dh-card-head">
        <button type="button" class="dh-card-title" onClick={() => props.onNote()}>
          {props.card.title}
        </button>
        <span class="dh-card-actions">
          <Button size="small" variant="outlined" busy aria-label={moveLabel()} onClick={props.onMove}>
            <span class="dh-card-move">
              <Show when={props.card.recall !== undefined}>
                <span>{props.card.recall}</span>
              </Show>
              <span aria-hidden="true">{props.card.ready ? '↓' : '↑'}</span>
            </span>
          </Button>
          <Button
            size="small"
            variant="text"
            busy
            aria-label={`${props.texts.remove} ${props.card.title}`}
            onClick={props.onRemove}
          >
            <CrossIcon />
          </Button>
        </span>
      </div>
      <Show when={props.card.type !== ''}>
        <p class="dh-card-line">
          {`${props.domainName} (${props.card.level} ${props.texts.level}), ${typeLabel(props.texts, props.card.type)}`}
        </p>
      </Show>
      <Show when={props.card.notes !== ''}>
        <p class="dh-card-note">{props.card.notes}</p>
      </Show>
      <Markup html={props.card.description} class="dh-card-text" />
    </article>
  );
}
