import { createEffect, createMemo, createSignal, type JSX, on, Show } from 'solid-js';
import { EditFrame } from '../ui/EditFrame';
import type { CharacterRecord } from './types';

export interface DraftEditing {
  editMode: () => boolean;
  /** Opens the form on a draft taken afresh from the saved record. */
  enter: () => void;
  /** Drops the draft and closes the form. */
  cancel: () => void;
  /** Closes the form once the draft is saved. */
  close: () => void;
}

/**
 * Edit mode for a block that edits a draft of the record. The draft starts over from the saved
 * record on entering and on cancelling, so it never carries edits that were thrown away, and
 * showing another character closes the form. Every merge brings a new record object for the same
 * character: that must neither close the form nor drop what the user has typed.
 */
export function createDraftEditing(character: () => CharacterRecord, restore: () => void): DraftEditing {
  const [editMode, setEditMode] = createSignal(false);
  const characterId = createMemo(() => String(character().id));
  createEffect(
    on(
      characterId,
      () => {
        restore();
        setEditMode(false);
      },
      { defer: true },
    ),
  );
  return {
    editMode,
    enter: () => {
      restore();
      setEditMode(true);
    },
    cancel: () => {
      restore();
      setEditMode(false);
    },
    close: () => setEditMode(false),
  };
}

/** A titled sheet block with an edit frame: `view` while reading, the form (its children) while editing. */
export function EditableBlock(props: {
  class: string;
  title: string;
  editing: DraftEditing;
  onSave: () => void;
  /** Shown above the frame whatever the mode. */
  lead?: JSX.Element;
  view: JSX.Element;
  children: JSX.Element;
}) {
  return (
    <section class={`dnd-block ${props.class}`} aria-label={props.title}>
      {props.lead}
      <EditFrame
        editMode={props.editing.editMode()}
        onEnter={props.editing.enter}
        onCancel={props.editing.cancel}
        onSave={props.onSave}
      >
        <h2 class="dnd-block-title">{props.title}</h2>
        <Show when={props.editing.editMode()} fallback={props.view}>
          {props.children}
        </Show>
      </EditFrame>
    </section>
  );
}
