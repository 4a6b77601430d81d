import { createEffect, createSignal, on, Show } from 'solid-js';
import { Dynamic } from 'solid-js/web';
import { asCharacter, type CharacterRecord, sameId } from '../characters/character';
import { isSuccessReply, replyErrors } from '../core/api';
import { useSession } from '../core/session';
import { useLocalization } from '../i18n/Localization';
import type { PageProps } from '../layout/pages';
import { IconButton } from '../ui/Button';
import { BackIcon } from '../ui/icons';
import { useNotices } from '../ui/Notices';
import { PageHeader } from '../ui/PageHeader';
import { fetchCharacter } from './api';
import { sheetFor } from './sheets';
import './sheet.css';

/**
 * The "character" page: loads the character of the page's id and shows its system's sheet.
 * It owns the loaded record; blocks change it only through merge and reload.
 */
export default function SheetHost(props: PageProps) {
  const { state } = useSession();
  const { t } = useLocalization();
  const { renderAlerts } = useNotices();
  const [character, setCharacter] = createSignal<CharacterRecord>();
  const [loadedFor, setLoadedFor] = createSignal<string | number>();
  const pageId = () => props.params.id;

  /** Fetches the page's character; a reply for an id the page has left is dropped. */
  const load = async (): Promise<CharacterRecord | undefined> => {
    const id = pageId();
    if (id === undefined) return undefined;
    const reply = await fetchCharacter(state.accessToken, id);
    if (!sameId(pageId(), id)) return undefined;
    const record = isSuccessReply(reply) ? asCharacter(reply.character) : undefined;
    if (!record) {
      // The previous record (or nothing) stays shown.
      renderAlerts(replyErrors(reply));
      return undefined;
    }
    setCharacter(record);
    setLoadedFor(id);
    return record;
  };

  createEffect(
    on(pageId, (id) => {
      if (id !== undefined && !sameId(id, loadedFor())) void load();
    }),
  );

  const merge = (partial: Readonly<Record<string, unknown>>) => {
    setCharacter((current) => (current ? ({ ...current, ...partial } as CharacterRecord) : current));
  };

  const sheet = () => sheetFor(character()?.provider);

  return (
    <div class="sheet-host">
      <Show when={props.onBack}>
        {(back) => (
          <PageHeader
            title={typeof character()?.name === 'string' ? character()?.name : ''}
            left={<IconButton icon={<BackIcon />} label={t('back')} onClick={back()} />}
          />
        )}
      </Show>
      <Show when={character()}>
        {(loaded) => (
          <Show when={sheet()}>
            {(component) => (
              <Dynamic
                component={component()}
                character={loaded()}
                onReplaceCharacter={merge}
                onReloadCharacter={load}
              />
            )}
          </Show>
        )}
      </Show>
    </div>
  );
}
