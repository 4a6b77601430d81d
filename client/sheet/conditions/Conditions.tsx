import { createSignal, For, Show } from 'solid-js';
import { isSuccessReply } from '../../core/api';
import { useSession } from '../../core/session';
import { useLocalization } from '../../i18n/Localization';
import { systemLocale } from '../../i18n/locales';
import { localized, localizedNames } from '../../i18n/localized';
import type { ConditionEntry, ReferenceTable } from '../../systems/reference';
import { Select } from '../../ui/Select';
import { updateCharacter } from '../api';
import { idKey, onKeyChange } from '../keyChange';
import type { CharacterRecord, MergeIntoCharacter } from '../types';
import { conditionsTexts } from './texts';

const keyList = (value: unknown): string[] =>
  Array.isArray(value) ? value.filter((entry): entry is string => typeof entry === 'string') : [];

/** The conditions that affect the character now, with their rules texts. */
export function Conditions(props: {
  character: CharacterRecord;
  conditions: ReferenceTable<ConditionEntry>;
  /** Keeps the loaded record current: a block shown again (another tab and back) starts from it. */
  onReplaceCharacter?: MergeIntoCharacter;
}) {
  const { state } = useSession();
  const { locale } = useLocalization();
  const texts = () => localized(conditionsTexts, locale());
  const namesLocale = () => systemLocale(locale(), state.providerLocales, props.character.provider);
  const [selected, setSelected] = createSignal<string[]>([]);

  onKeyChange(
    idKey(() => props.character),
    () => setSelected(keyList(props.character.conditions)),
  );

  const toggle = async (key: string | null) => {
    if (key === null) return;
    const next = selected().includes(key)
      ? selected().filter((entry) => entry !== key)
      : [...selected(), key];
    const reply = await updateCharacter(state.accessToken, props.character.provider, props.character.id, {
      character: { conditions: next },
      only_head: true,
    });
    // A failure keeps the list as it was; the block says nothing.
    if (!isSuccessReply(reply)) return;
    setSelected(next);
    props.onReplaceCharacter?.({ conditions: next });
  };

  return (
    <div class="conditions">
      <h3 class="block-heading">{texts().title}</h3>
      <Select
        multi
        label={texts().active}
        items={localizedNames(props.conditions, namesLocale())}
        selectedValues={selected()}
        onSelect={toggle}
      />
      <For each={selected()}>
        {(key) => (
          <Show when={Object.hasOwn(props.conditions, key) ? props.conditions[key] : undefined}>
            {(entry) => (
              <div class="condition-description" data-condition={key}>
                <strong>{localized(entry().name, namesLocale())}</strong>
                <p>{localized(entry().description, namesLocale())}</p>
              </div>
            )}
          </Show>
        )}
      </For>
    </div>
  );
}
