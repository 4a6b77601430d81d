import { createSignal, For, Show } from 'solid-js';
import { isSuccessReply, replyErrors } from '../../../core/api';
import { useSession } from '../../../core/session';
import { useLocalization } from '../../../i18n/Localization';
import { numbersOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { Button } from '../../../ui/Button';
import { Collapsible } from '../../../ui/Collapsible';
import { Markup } from '../../../ui/Markup';
import { useNotices } from '../../../ui/Notices';
import { Select } from '../../../ui/Select';
import { abilityNames } from '../abilities/AbilitiesBlock';
import { chooseTalent } from './api';
import { choosableTalents, featsLeft, type Talent } from './feats';
import { useLevelingTexts } from './texts';

/** D&D 2024 feats: what is chosen, and one more choice through the service. */
export function Feats(props: Pick<BlockProps, 'character' | 'onReloadCharacter'> & { talents?: Talent[] }) {
  const texts = useLevelingTexts();
  const { locale, t } = useLocalization();
  const { state } = useSession();
  const { renderAlerts } = useNotices();
  const [chosenId, setChosenId] = createSignal<string | null>(null);
  const left = () => featsLeft(props.character);
  const regularAvailable = () => left() > 0;
  const counts = () => numbersOf(props.character.selected_talents);
  const originLabel = (origin: string) =>
    origin === 'origin' ? texts().origin : origin === 'epic' ? texts().epic : texts().general;
  const options = () =>
    Object.fromEntries(
      choosableTalents(props.talents ?? []).map((talent) => [
        String(talent.id),
        `${talent.title} (${originLabel(talent.origin)})`,
      ]),
    );
  const chosen = () => (props.talents ?? []).find((talent) => String(talent.id) === chosenId());
  const selectedLines = () =>
    Object.entries(counts()).map(([id, count]) => {
      const title = (props.talents ?? []).find((talent) => String(talent.id) === id)?.title ?? id;
      return count > 1 ? `${title} - ${count}` : title;
    });

  const save = async () => {
    const talent = chosen();
    if (!talent) return;
    const reply = await chooseTalent(state.accessToken, props.character.provider, props.character.id, {
      talent_id: talent.id,
      additional: !regularAvailable(),
    });
    if (!isSuccessReply(reply)) {
      renderAlerts(replyErrors(reply));
      return;
    }
    await props.onReloadCharacter();
    setChosenId(null);
  };

  return (
    <Collapsible
      title={
        <span class="dnd-row dnd-feats-title">
          <span>{texts().feats}</span>
          <span class="dnd-small">
            {texts().availableFeats} {left()}
          </span>
        </span>
      }
    >
      <Show when={props.talents}>
        <p class="emphasised">{texts().selectedFeats}</p>
        <Show when={selectedLines().length > 0} fallback={<p>-</p>}>
          <For each={selectedLines()}>{(line) => <p class="dnd-selected-feat">{line}</p>}</For>
        </Show>
        <Select
          searchable
          label={regularAvailable() ? texts().selectNewFeat : texts().selectAdditionalFeat}
          items={options()}
          selectedValue={chosenId()}
          onSelect={setChosenId}
        />
        <Show when={chosen()}>
          {(talent) => (
            <div class="dnd-talent">
              <Show when={talent().abilityConditions.length > 0}>
                <p>
                  {texts().abilityCondition}:{' '}
                  {abilityNames(talent().abilityConditions, locale()).replaceAll(', ', ` ${texts().or} `)}
                </p>
              </Show>
              <Show when={talent().abilityBoosts.length > 0}>
                <p>
                  {texts().abilityIncrease}:{' '}
                  {abilityNames(talent().abilityBoosts, locale()).replaceAll(', ', ` ${texts().or} `)}
                </p>
              </Show>
              <Markup html={talent().description} />
              <Button busy onClick={save}>
                {t('save')}
              </Button>
            </div>
          )}
        </Show>
      </Show>
    </Collapsible>
  );
}
