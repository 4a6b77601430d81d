import { For, Show } from 'solid-js';
import { isSuccessReply, replyErrors } from '../../core/api';
import { useSession } from '../../core/session';
import { DieFace } from '../../dice/DieFace';
import { useLocalization } from '../../i18n/Localization';
import { localized } from '../../i18n/localized';
import { Button } from '../../ui/Button';
import { ChevronIcon } from '../../ui/icons';
import { useNotices } from '../../ui/Notices';
import { updateCharacter } from '../api';
import type { CharacterRecord, MergeIntoCharacter } from '../types';
import { featuresTexts } from './texts';
import type { Feature } from './types';
import { affordable, priceKeys, restoreOne, spendOne, usesLeft } from './uses';

const refreshKeys = ['one_at_short_rest', 'short_rest', 'long_rest', 'session', 'combat'] as const;
const typeMarks: Record<string, string> = { ability: '✦', spell: '✧', grimoire: '❖' };

/** The title row of a feature: what it costs and how many uses are left. */
export function FeatureHeader(props: {
  feature: Feature;
  character: CharacterRecord;
  open: boolean;
  onToggle: () => void;
  onSend: (change: Readonly<Record<string, unknown>>) => Promise<void>;
  onReplaceCharacter: MergeIntoCharacter;
}) {
  const { state } = useSession();
  const { locale } = useLocalization();
  const { renderNotice, renderAlerts } = useNotices();
  const texts = () => localized(featuresTexts, locale());
  const daggerheart = () => props.character.provider === 'daggerheart';
  const price = () => Object.entries(props.feature.price ?? {});
  const known = () => price().filter(([key]) => (priceKeys as readonly string[]).includes(key));
  const priceLabel = (key: string, amount: number | null) =>
    key === 'r'
      ? texts().r
      : `${texts()[key as (typeof priceKeys)[number]]} ${amount === null ? 'X' : amount}`;
  const canPay = () => affordable(Object.fromEntries(known()), props.character);

  const spend = async () => {
    if (!canPay()) return;
    const num = (value: unknown) => (typeof value === 'number' ? value : 0);
    const cost = Object.fromEntries(known());
    const change: Record<string, number> = {};
    if (cost.hope != null) change.hope_marked = num(props.character.hope_marked) - cost.hope;
    if (cost.stress != null) change.stress_marked = num(props.character.stress_marked) + cost.stress;
    const reply = await updateCharacter(state.accessToken, props.character.provider, props.character.id, {
      character: change,
      only_head: true,
    });
    if (!isSuccessReply(reply)) {
      renderAlerts(replyErrors(reply));
      return;
    }
    props.onReplaceCharacter(change);
    renderNotice(texts().resourceSpent);
  };

  const uses = () => {
    const limit = props.feature.limit;
    return typeof limit === 'number' ? { limit, used_count: props.feature.used_count } : undefined;
  };
  const refreshLabel = () => {
    const key = props.feature.limit_refresh;
    return key && (refreshKeys as readonly string[]).includes(key)
      ? texts()[key as (typeof refreshKeys)[number]]
      : '';
  };

  return (
    <div class="block-card-head feature-header">
      <button type="button" class="block-card-title" aria-expanded={props.open} onClick={props.onToggle}>
        <Show when={daggerheart() && props.feature.info?.type}>
          {(type) => (
            <span class="feature-type" title={texts()[type() as 'ability'] ?? type()}>
              {typeMarks[type()] ?? ''}
            </span>
          )}
        </Show>
        <span class="feature-title">{props.feature.title}</span>
        <Show when={daggerheart() && props.feature.info?.hope_dice}>
          {(dice) => <DieFace type={dice()} text={dice()} mode="hope" width={24} height={24} />}
        </Show>
        <Show when={daggerheart() && props.feature.info?.fear_dice}>
          {(dice) => <DieFace type={dice()} text={dice()} mode="fear" width={24} height={24} />}
        </Show>
        <Show when={!daggerheart() && known().length > 0}>
          <For each={known()}>
            {([key, amount]) => <span class="chip feature-price">{priceLabel(key, amount)}</span>}
          </For>
        </Show>
        <ChevronIcon />
      </button>
      {/* Outside the title button: paying or counting uses must not open or close the feature. */}
      <Show when={daggerheart() && known().length > 0}>
        <button
          type="button"
          class="chip feature-spend"
          classList={{ affordable: canPay() }}
          aria-disabled={!canPay()}
          aria-label={`${texts().spend}: ${known()
            .map(([key, amount]) => priceLabel(key, amount))
            .join(', ')}`}
          onClick={spend}
        >
          {known()
            .map(([key, amount]) => priceLabel(key, amount))
            .join(', ')}
        </button>
      </Show>
      <Show when={uses()}>
        {(current) => (
          <div class="feature-uses block-row">
            <Button
              size="small"
              variant="outlined"
              aria-label={texts().spendUse}
              onClick={() => {
                const next = spendOne(current());
                if (next !== undefined) void props.onSend({ used_count: next });
              }}
            >
              -
            </Button>
            <span class="feature-uses-count">{usesLeft(current())}</span>
            <span class="feature-refresh" title={refreshLabel()}>
              ⟳
            </span>
            <Button
              size="small"
              variant="outlined"
              aria-label={texts().restoreUse}
              onClick={() => {
                const next = restoreOne(current());
                if (next !== undefined) void props.onSend({ used_count: next });
              }}
            >
              +
            </Button>
          </div>
        )}
      </Show>
    </div>
  );
}
