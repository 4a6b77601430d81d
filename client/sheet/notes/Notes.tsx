import { createSignal, For, Show } from 'solid-js';
import { isSuccessReply, replyErrors } from '../../core/api';
import { useSession } from '../../core/session';
import { useLocalization } from '../../i18n/Localization';
import { localized } from '../../i18n/localized';
import { Button, IconButton } from '../../ui/Button';
import { ChevronIcon, PencilIcon } from '../../ui/icons';
import { Markup } from '../../ui/Markup';
import { useNotices } from '../../ui/Notices';
import { TextArea } from '../../ui/TextArea';
import { TextInput } from '../../ui/TextInput';
import { TrashIcon } from '../resources/icons';
import {
  changeNote,
  createNote,
  isNote,
  listNotes,
  type NoteRecord,
  type NotesKind,
  readNotes,
  removeNote,
} from './api';
import { notesTexts } from './texts';
import './blocks.css';
import { onKeyChange } from '../keyChange';

export interface NotesProps {
  kind?: NotesKind;
  /** The character's or the campaign's id. */
  ownerId: string;
}

interface Draft {
  id?: string | number;
  title: string;
  value: string;
}

/** Free Markdown notes of a character or a campaign. */
export function Notes(props: NotesProps) {
  const { state } = useSession();
  const { t, locale } = useLocalization();
  const { renderAlerts } = useNotices();
  const texts = () => localized(notesTexts, locale());
  const kind = (): NotesKind => props.kind ?? 'characters';

  const [notes, setNotes] = createSignal<NoteRecord[]>([]);
  const [draft, setDraft] = createSignal<Draft | null>(null);

  onKeyChange(
    () => `${kind()}/${props.ownerId}`,
    async () => {
      const listKind = kind();
      const owner = props.ownerId;
      setNotes([]);
      setDraft(null);
      const reply = await listNotes(state.accessToken, listKind, owner);
      // A reply for an owner no longer shown must not fill the new owner's list.
      if (owner !== props.ownerId || listKind !== kind()) return;
      if (isSuccessReply(reply)) setNotes(readNotes(reply.notes));
    },
  );

  const save = async () => {
    const working = draft();
    if (!working) return;
    const owner = props.ownerId;
    const listKind = kind();
    const reply =
      working.id === undefined
        ? await createNote(state.accessToken, listKind, owner, { title: working.title, value: working.value })
        : await changeNote(state.accessToken, listKind, owner, {
            id: working.id,
            title: working.title,
            value: working.value,
          });
    if (!isSuccessReply(reply)) {
      renderAlerts(replyErrors(reply));
      return;
    }
    if (owner !== props.ownerId) return;
    const saved = reply.note;
    if (isNote(saved)) {
      if (working.id === undefined) setNotes((list) => [saved, ...list]);
      else setNotes((list) => list.map((note) => (String(note.id) === String(saved.id) ? saved : note)));
    }
    setDraft(null);
  };

  const remove = async (note: NoteRecord) => {
    const reply = await removeNote(state.accessToken, kind(), props.ownerId, note.id);
    if (!isSuccessReply(reply)) {
      renderAlerts(replyErrors(reply));
      return;
    }
    setNotes((list) => list.filter((entry) => entry.id !== note.id));
  };

  return (
    <div class="notes">
      <Show
        when={draft()}
        fallback={
          <div class="block-list">
            <Button class="wide-button" onClick={() => setDraft({ title: '', value: '' })}>
              {texts().addNote}
            </Button>
            <For each={notes()}>
              {(note) => (
                <NoteCard
                  note={note}
                  editLabel={texts().edit}
                  removeLabel={texts().remove}
                  onEdit={() => setDraft({ id: note.id, title: note.title, value: note.value })}
                  onRemove={() => remove(note)}
                />
              )}
            </For>
          </div>
        }
      >
        {(working) => (
          <div class="block-form note-editor">
            <TextInput
              label={texts().title}
              value={working().title}
              onInput={(title) => setDraft({ ...working(), title })}
            />
            <TextArea
              label={texts().text}
              rows={5}
              value={working().value}
              onChange={(value) => setDraft({ ...working(), value })}
            />
            <p class="block-hint">{texts().markdownHint}</p>
            <div class="block-actions">
              <Button size="small" variant="outlined" onClick={() => setDraft(null)}>
                {t('cancel')}
              </Button>
              <Button size="small" busy onClick={save}>
                {t('save')}
              </Button>
            </div>
          </div>
        )}
      </Show>
    </div>
  );
}

function NoteCard(props: {
  note: NoteRecord;
  editLabel: string;
  removeLabel: string;
  onEdit: () => void;
  onRemove: () => void;
}) {
  const [open, setOpen] = createSignal(false);
  return (
    <section class="block-card note" classList={{ open: open() }}>
      <div class="block-card-head">
        <button
          type="button"
          class="block-card-title"
          aria-expanded={open()}
          onClick={() => setOpen(!open())}
        >
          <span>{props.note.title}</span>
          <ChevronIcon />
        </button>
        {/* Beside the title, not inside it: deleting must not open or close the note. */}
        <IconButton icon={<TrashIcon />} label={props.removeLabel} onClick={props.onRemove} />
      </div>
      <Show when={open()}>
        <div class="block-card-body">
          <Markup html={props.note.markdown_value} />
          <IconButton
            class="note-edit"
            icon={<PencilIcon />}
            label={props.editLabel}
            onClick={props.onEdit}
          />
        </div>
      </Show>
    </section>
  );
}
