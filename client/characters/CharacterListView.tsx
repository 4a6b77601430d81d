import { createMemo, createSignal, For, Show } from 'solid-js';
import { isSuccessReply, replyErrors } from '../core/api';
import { insideShell } from '../core/bridge';
import { useSession } from '../core/session';
import { useLocalization } from '../i18n/Localization';
import { localized } from '../i18n/localized';
import { Confirmation } from '../ui/Confirmation';
import { copyToClipboard } from '../ui/clipboard';
import { FindRow } from '../ui/list/ListControls';
import { ListFrame } from '../ui/list/ListFrame';
import { createListFilter } from '../ui/list/listFilter';
import { createModal } from '../ui/Modal';
import { useNotices } from '../ui/Notices';
import { deleteCharacter, fetchCharacter, fetchCharacters, resetCharacter } from './api';
import { type MenuAction, menuActions } from './availability';
import { CharacterItem } from './CharacterItem';
import { asCharacter, asCharacterList, type CharacterRecord, sameId } from './character';
import { allFilter, filterKeys, passesFilter } from './filters';
import { characterJsonLink } from './shareLinks';
import type { SummaryContext } from './summary';
import { summaryLines } from './summary';
import { listTexts } from './texts';

export interface CharacterListViewProps {
  /** Undefined until the list and the homebrew data have both arrived. */
  characters: readonly CharacterRecord[] | undefined;
  setCharacters: (characters: CharacterRecord[]) => void;
  summaryContext: SummaryContext;
  onNew: () => void;
}

export function CharacterListView(props: CharacterListViewProps) {
  const { state, navigate } = useSession();
  const { t, locale } = useLocalization();
  const notices = useNotices();
  const own = () => localized(listTexts, locale());
  const [markedForDeletion, setMarkedForDeletion] = createSignal<CharacterRecord>();
  const [markedForReset, setMarkedForReset] = createSignal<CharacterRecord>();
  const [findText, setFindText] = createSignal('');
  const dialog = createModal();

  const keys = createMemo(() => filterKeys(props.characters ?? []));
  const [filter, setFilter] = createListFilter(keys, allFilter);
  const shown = () => (props.characters ?? []).filter((character) => passesFilter(character, filter()));

  const isOpen = (character: CharacterRecord) =>
    (state.activePage === 'character' || state.activePage === 'characterView') &&
    sameId(state.activePageParams.id, character.id);

  const closeDialog = () => {
    dialog.closeModal();
    setMarkedForDeletion(undefined);
    setMarkedForReset(undefined);
  };

  const act = async (character: CharacterRecord, action: MenuAction) => {
    switch (action) {
      case 'delete':
        setMarkedForReset(undefined);
        setMarkedForDeletion(character);
        dialog.openModal();
        break;
      case 'reset':
        setMarkedForDeletion(undefined);
        setMarkedForReset(character);
        dialog.openModal();
        break;
      case 'share':
        if (await copyToClipboard(characterJsonLink(state.rootHost, character.id))) {
          notices.renderNotice(t('alerts.copied'));
        }
        break;
      case 'pdf':
        navigate('characterView', { id: character.id });
        break;
    }
  };

  const confirmDelete = async () => {
    const character = markedForDeletion();
    if (!character) return;
    const reply = await deleteCharacter(state.accessToken, character.id);
    if (!isSuccessReply(reply)) {
      notices.renderAlerts(replyErrors(reply));
      return;
    }
    props.setCharacters((props.characters ?? []).filter((item) => !sameId(item.id, character.id)));
    closeDialog();
    navigate(null, {});
  };

  const confirmReset = async () => {
    const character = markedForReset();
    if (!character) return;
    const reply = await resetCharacter(state.accessToken, character.id);
    if (!isSuccessReply(reply)) {
      notices.renderAlerts(replyErrors(reply));
      return;
    }
    const list = await fetchCharacters(state.accessToken);
    const characters = isSuccessReply(list) ? asCharacterList(list.characters) : undefined;
    if (characters) props.setCharacters(characters);
    else notices.renderAlerts(replyErrors(list));
    closeDialog();
    navigate(null, {});
  };

  const find = async () => {
    const id = findText().trim();
    if (id === '') return;
    const reply = await fetchCharacter(state.accessToken, id);
    if (!isSuccessReply(reply) || 'errors' in reply) {
      notices.renderAlerts(replyErrors(reply));
      return;
    }
    const character = asCharacter(reply.character);
    if (!character) return;
    const others = (props.characters ?? []).filter((item) => !sameId(item.id, character.id));
    props.setCharacters([...others, character]);
  };

  return (
    <ListFrame
      kind="characters"
      title={t('charactersPage.title')}
      filterId="characters-filter"
      filterKeys={keys()}
      filter={filter()}
      setFilter={setFilter}
      filterLabel={own().filters}
      loaded={props.characters !== undefined}
      addLabel={t('charactersPage.new')}
      onAdd={props.onNew}
      dialog={
        <dialog.Modal label={markedForReset() ? own().resetCharacterTitle : own().deleteCharacterTitle}>
          <Show when={markedForDeletion()}>
            <Confirmation
              title={own().deleteCharacterTitle}
              lines={[own().deleteCharacterConfirm]}
              cancelLabel={t('cancel')}
              confirmLabel={own().delete}
              onCancel={closeDialog}
              onConfirm={confirmDelete}
            />
          </Show>
          <Show when={markedForReset()}>
            <Confirmation
              title={own().resetCharacterTitle}
              lines={[own().resetCharacterConfirm1, own().resetCharacterConfirm2]}
              cancelLabel={t('cancel')}
              confirmLabel={own().reset}
              onCancel={closeDialog}
              onConfirm={confirmReset}
            />
          </Show>
        </dialog.Modal>
      }
    >
      <ul class="entry-list characters-list">
        <For each={shown()}>
          {(character) => (
            <CharacterItem
              character={character}
              summary={summaryLines(character, props.summaryContext)}
              actions={menuActions(character.provider, insideShell())}
              active={isOpen(character)}
              onOpen={() => navigate('character', { id: character.id })}
              onAction={(action) => void act(character, action)}
            />
          )}
        </For>
      </ul>
      <Show when={state.isAdmin}>
        <FindRow
          buttonLabel={t('find')}
          placeholder={own().characterId}
          value={findText()}
          onInput={setFindText}
          onFind={find}
        />
      </Show>
    </ListFrame>
  );
}
