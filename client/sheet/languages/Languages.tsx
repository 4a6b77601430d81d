import { createSignal, For } from 'solid-js';
import { isSuccessReply } from '../../core/api';
import { useSession } from '../../core/session';
import { useLocalization } from '../../i18n/Localization';
import { systemLocale } from '../../i18n/locales';
import { localized } from '../../i18n/localized';
import type { NamedEntry, ReferenceTable } from '../../systems/reference';
import { Button } from '../../ui/Button';
import { Collapsible } from '../../ui/Collapsible';
import { TextInput } from '../../ui/TextInput';
import { Toggle } from '../../ui/Toggle';
import { updateCharacter } from '../api';
import { idKey, onKeyChange } from '../keyChange';
import type { CharacterRecord, MergeIntoCharacter } from '../types';
import { languagesTexts } from './texts';

const textList = (value: unknown): string[] =>
  Array.isArray(value) ? value.filter((entry): entry is string => typeof entry === 'string') : [];

/** The languages the character knows: the system's list plus any the player wrote in. */
export function Languages(props: {
  character: CharacterRecord;
  defaults: ReferenceTable<NamedEntry>;
  /** Keeps the loaded record current: a block shown again (another tab and back) starts from it. */
  onReplaceCharacter?: MergeIntoCharacter;
}) {
  const { state } = useSession();
  const { locale } = useLocalization();
  const texts = () => localized(languagesTexts, locale());
  const namesLocale = () => systemLocale(locale(), state.providerLocales, props.character.provider);
  const [list, setList] = createSignal<string[]>([]);
  const [draft, setDraft] = createSignal('');

  onKeyChange(
    idKey(() => props.character),
    () => setList(textList(props.character.languages)),
  );

  const isDefault = (text: string) => Object.hasOwn(props.defaults, text);
  const send = async (next: string[]) => {
    const reply = await updateCharacter(state.accessToken, props.character.provider, props.character.id, {
      character: { languages: next },
      only_head: true,
    });
    if (!isSuccessReply(reply)) return;
    setList(next);
    setDraft('');
    props.onReplaceCharacter?.({ languages: next });
  };
  const toggle = (language: string) =>
    send(list().includes(language) ? list().filter((entry) => entry !== language) : [...list(), language]);
  const add = () => {
    const text = draft();
    // Keys are compared exactly: "Elvish" is a language of its own beside the key "elvish".
    if (text === '' || isDefault(text) || list().includes(text)) return;
    void send([...list(), text]);
  };

  return (
    <Collapsible title={texts().title}>
      <div class="block-list languages">
        <For each={Object.entries(props.defaults)}>
          {([key, entry]) => (
            <Toggle
              checked={list().includes(key)}
              label={localized(entry.name, namesLocale())}
              onToggle={() => toggle(key)}
            />
          )}
        </For>
        <For each={list().filter((entry) => !isDefault(entry))}>
          {(language) => <Toggle checked label={language} onToggle={() => toggle(language)} />}
        </For>
        <div class="block-row">
          <TextInput label={texts().newLanguage} value={draft()} onInput={setDraft} onEnter={add} />
          <Button size="small" onClick={add}>
            {texts().add}
          </Button>
        </div>
      </div>
    </Collapsible>
  );
}
