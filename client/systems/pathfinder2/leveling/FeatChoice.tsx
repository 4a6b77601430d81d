import { createMemo, createSignal, For, Show } from 'solid-js';
import { useLocalization } from '../../../i18n/Localization';
import { flipped } from '../../../sheet/record';
import { Button } from '../../../ui/Button';
import { Markup } from '../../../ui/Markup';
import { Select } from '../../../ui/Select';
import { type CatalogueFeat, eligibleFeats, type FeatSlot, presetTags, type Talents } from './feats';
import { useLevelingTexts } from './texts';
import '../../../sheet/notes/blocks.css';

/** The choice dialog's body; it mounts anew for each slot, so it starts from the slot's preset. */
export function FeatChoice(props: {
  talents: Talents;
  slot: FeatSlot;
  mainClass: string;
  race: string;
  onConfirm: (feat: CatalogueFeat) => Promise<unknown>;
}) {
  const texts = useLevelingTexts();
  const { locale } = useLocalization();
  const [tags, setTags] = createSignal(presetTags(props.slot.type, props.mainClass, props.race));
  const [featId, setFeatId] = createSignal<string | null>(null);

  const tagLabels = createMemo(() => new Map(props.talents.tags));
  const tagLabel = (key: string) => tagLabels().get(key) ?? key;
  const eligible = createMemo(() =>
    eligibleFeats(props.talents.feats, props.talents.chosen, props.slot, props.mainClass, tags()).sort(
      (a, b) => a.title.localeCompare(b.title, locale()),
    ),
  );
  const chosen = () => eligible().find((feat) => feat.id === featId());
  const changeTags = (next: string[]) => {
    setTags(next);
    setFeatId(null);
  };

  return (
    <div class="pf2-feat-choice">
      <h2 class="pf2-dialog-title">{texts().chooseFeat}</h2>
      <Select
        multi
        searchable
        label={texts().selectTags}
        items={Object.fromEntries(props.talents.tags)}
        selectedValues={tags()}
        onSelect={(key) => {
          if (key !== null) changeTags(flipped(tags(), key));
        }}
      />
      <Show when={tags().length > 0}>
        <div class="pf2-chips">
          <For each={tags()}>
            {(tag) => (
              <button
                type="button"
                class="chip"
                onClick={() => changeTags(tags().filter((entry) => entry !== tag))}
              >
                <span class="visually-hidden">{texts().removeTag} </span>
                {tagLabel(tag)} <span aria-hidden="true">×</span>
              </button>
            )}
          </For>
        </div>
      </Show>
      <Show when={eligible().length > 0} fallback={<p class="pf2-muted">{texts().noFeats}</p>}>
        <Select
          searchable
          label={texts()[props.slot.type]}
          items={Object.fromEntries(eligible().map((feat) => [feat.id, feat.title]))}
          selectedValue={featId()}
          onSelect={setFeatId}
        />
      </Show>
      <Show when={chosen()}>
        {(feat) => (
          <div class="pf2-feat-details">
            <ul class="pf2-chips" aria-label={texts().featTags}>
              <For each={feat().tags}>{(tag) => <li class="chip pf2-tag">{tagLabel(tag)}</li>}</For>
            </ul>
            <Markup html={feat().description} />
            <Button busy onClick={() => props.onConfirm(feat())}>
              {texts().confirm}
            </Button>
          </div>
        )}
      </Show>
    </div>
  );
}
