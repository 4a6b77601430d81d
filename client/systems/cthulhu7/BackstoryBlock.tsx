import { createEffect, createSignal, For, on, Show } from 'solid-js';
import { createStore, reconcile } from 'solid-js/store';
import type { DiceOperations } from '../../dice/roller';
import { createCharacterId } from '../../sheet/characterId';
import { textOf } from '../../sheet/record';
import type { BlockProps } from '../../sheet/types';
import { useCharacterUpdate } from '../../sheet/useCharacterUpdate';
import { EditFrame } from '../../ui/EditFrame';
import { TextInput } from '../../ui/TextInput';
import { backstoryFields, useBackstoryLabels, useCthulhuTexts } from './texts';

const fieldsOf = (character: Record<string, unknown>) =>
  Object.fromEntries(backstoryFields.map((field) => [field, textOf(character[field])])) as Record<
    string,
    string
  >;

/** The investigator's ten backstory texts. */
export function BackstoryBlock(props: BlockProps<DiceOperations>) {
  const characterId = createCharacterId(props);
  const texts = useCthulhuTexts();
  const labels = useBackstoryLabels();
  const update = useCharacterUpdate(() => props.character);
  const [editMode, setEditMode] = createSignal(false);
  const [fields, setFields] = createStore(fieldsOf(props.character));

  createEffect(
    on(
      characterId,
      () => {
        setFields(reconcile(fieldsOf(props.character)));
        setEditMode(false);
      },
      { defer: true },
    ),
  );

  const save = async () => {
    const sent = { ...fields };
    const reply = await update(sent, { onlyHead: true, alert: true });
    if (!reply) return;
    props.onReplaceCharacter(sent);
    setEditMode(false);
  };

  return (
    <section class="system-block cthulhu-backstory" aria-label={texts().backstory}>
      <h2 class="system-title">{texts().backstory}</h2>
      <EditFrame
        editMode={editMode()}
        onEnter={() => setEditMode(true)}
        onCancel={() => {
          setFields(reconcile(fieldsOf(props.character)));
          setEditMode(false);
        }}
        onSave={save}
      >
        <For each={backstoryFields}>
          {(field) => (
            <Show
              when={editMode()}
              fallback={
                <div class="system-line" data-field={field}>
                  <strong>{labels()[field]}</strong>
                  <p class="system-line">{textOf(props.character[field]) || '-'}</p>
                </div>
              }
            >
              <TextInput
                label={labels()[field]}
                value={fields[field] ?? ''}
                onInput={(text) => setFields(field, text)}
              />
            </Show>
          )}
        </For>
      </EditFrame>
    </section>
  );
}
