import { createResource, createSignal, Show } from 'solid-js';
import { fetchHomebrews } from '../characters/api';
import { isSuccessReply, replyErrors } from '../core/api';
import { useSession } from '../core/session';
import { useLocalization } from '../i18n/Localization';
import { systemLocale } from '../i18n/locales';
import { localizedNames } from '../i18n/localized';
import { extendTable, readHomebrew } from '../systems/homebrew';
import { loadDaggerheartReference } from '../systems/loaders';
import { Button } from '../ui/Button';
import { useNotices } from '../ui/Notices';
import { Select } from '../ui/Select';
import { TextInput } from '../ui/TextInput';
import { AvatarFilePicker } from './AvatarFilePicker';
import { updateCharacter } from './api';
import { idKey, onKeyChange } from './keyChange';
import type { BlockProps } from './types';
import { useSheetTexts } from './useSheetTexts';

const text = (value: unknown) => (typeof value === 'string' ? value : '');

/** The "avatar" tab of every sheet: avatar, name and, for Daggerheart, ancestry name and community. */
export function AvatarForm(props: Pick<BlockProps, 'character' | 'onReplaceCharacter'>) {
  const texts = useSheetTexts();
  const { t, locale } = useLocalization();
  const { state } = useSession();
  const { renderNotice, renderAlerts } = useNotices();
  const daggerheart = () => props.character.provider === 'daggerheart';

  const [file, setFile] = createSignal<File>();
  const [link, setLink] = createSignal('');
  const [name, setName] = createSignal(text(props.character.name));
  const [heritageName, setHeritageName] = createSignal(text(props.character.heritage_name));
  const [community, setCommunity] = createSignal(text(props.character.community));
  const [saving, setSaving] = createSignal(false);
  const [pickerKey, setPickerKey] = createSignal(0);

  onKeyChange(
    idKey(() => props.character),
    () => {
      setFile(undefined);
      setLink('');
      setName(text(props.character.name));
      setHeritageName(text(props.character.heritage_name));
      setCommunity(text(props.character.community));
    },
    { defer: true },
  );

  // Fetched once, and only for Daggerheart; until it arrives the select offers nothing.
  const [communities] = createResource(daggerheart, async () => {
    const [{ daggerheartReference }, reply] = await Promise.all([
      loadDaggerheartReference(),
      fetchHomebrews(state.accessToken),
    ]);
    const homebrew = isSuccessReply(reply) ? readHomebrew(reply).daggerheart.communities : undefined;
    return extendTable(daggerheartReference.communities, homebrew);
  });
  const communityItems = () => {
    const table = communities();
    return table ? localizedNames(table, systemLocale(locale(), state.providerLocales, 'daggerheart')) : {};
  };

  const save = async () => {
    if (saving()) return;
    setSaving(true);
    const changedName = name() !== text(props.character.name);
    const changedHeritage = daggerheart() && heritageName() !== text(props.character.heritage_name);
    const form = new FormData();
    if (changedName) form.append('name', name());
    if (changedHeritage) form.append('heritage_name', heritageName());
    if (daggerheart() && community() !== text(props.character.community))
      form.append('community', community());
    const chosen = file();
    if (chosen) form.append('file', chosen);
    if (link().trim() !== '') form.append('avatar_url', link().trim());
    form.append('only_head', 'true');
    try {
      const reply = await updateCharacter(
        state.accessToken,
        props.character.provider,
        props.character.id,
        form,
      );
      if (!isSuccessReply(reply)) {
        renderAlerts(replyErrors(reply));
        return;
      }
      const merged: Record<string, unknown> = {};
      if (changedName) merged.name = name();
      if (changedHeritage) merged.heritage_name = heritageName();
      if (Object.keys(merged).length > 0) props.onReplaceCharacter(merged);
      // The sent file and link are done with: a second save must not upload them again.
      setFile(undefined);
      setLink('');
      setPickerKey((key) => key + 1);
      renderNotice(t('alerts.characterIsUpdated'));
    } finally {
      setSaving(false);
    }
  };

  return (
    <form class="avatar-form" onSubmit={(event) => event.preventDefault()}>
      <Show keyed when={pickerKey() + 1}>
        <AvatarFilePicker onChoose={setFile} />
      </Show>
      <TextInput label={texts().avatarLink} value={link()} onInput={setLink} />
      <TextInput label={t('newCharacterPage.name')} value={name()} onInput={setName} />
      <Show when={daggerheart()}>
        <Show when={props.character.heritage_name}>
          <TextInput label={texts().heritageName} value={heritageName()} onInput={setHeritageName} />
        </Show>
        <Select
          label={texts().communityName}
          items={communityItems()}
          selectedValue={community() || null}
          onSelect={(key) => setCommunity(key ?? '')}
        />
      </Show>
      <Button onClick={save} disabled={saving()}>
        {saving() ? t('saving') : t('save')}
      </Button>
    </form>
  );
}
