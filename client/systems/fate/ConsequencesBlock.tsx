import { createEffect, createSignal, For, on, Show } from 'solid-js';
import { createStore, reconcile } from 'solid-js/store';
import type { FateOperations } from '../../dice/fate';
import type { BlockProps } from '../../sheet/types';
import { EditFrame } from '../../ui/EditFrame';
import { TextInput } from '../../ui/TextInput';
import { isObject, textOf } from '../dnd/shared/record';
import { useCharacterUpdate } from '../dnd/shared/useCharacterUpdate';
import { useFateTexts } from './texts';

const kinds = ['mild', 'moderate', 'severe'] as const;
type Consequences = Record<(typeof kinds)[number], string>;
const consequencesOf = (value: unknown): Consequences => {
  const v = isObject(value) ? value : {};
  return { mild: textOf(v.mild), moderate: textOf(v.moderate), severe: textOf(v.severe) };
};

export function ConsequencesBlock(props: BlockProps<FateOperations>) {
  const texts = useFateTexts();
  const update = useCharacterUpdate(() => props.character);
  const [working, setWorking] = createStore(consequencesOf(props.character.consequences));
  const [editMode, setEditMode] = createSignal(false);
  const restore = () => setWorking(reconcile(consequencesOf(props.character.consequences)));
  createEffect(
    on(
      () => props.character.id,
      () => {
        restore();
        setEditMode(false);
      },
      { defer: true },
    ),
  );
  const shown = () => consequencesOf(props.character.consequences);

  const save = async () => {
    const consequences = { ...working };
    if (!(await update({ consequences }, { onlyHead: true, alert: true }))) return;
    props.onReplaceCharacter({ consequences });
    setEditMode(false);
  };

  return (
    <section class="dnd-block fate-consequences" aria-label={texts().consequences}>
      <EditFrame
        editMode={editMode()}
        onEnter={() => {
          restore();
          setEditMode(true);
        }}
        onCancel={() => {
          restore();
          setEditMode(false);
        }}
        onSave={save}
      >
        <h2 class="dnd-block-title">{texts().consequences}</h2>
        <For each={kinds}>
          {(kind) => (
            <Show
              when={editMode()}
              fallback={
                <p>
                  <strong>{texts()[kind]}:</strong> {shown()[kind] || '-'}
                </p>
              }
            >
              <TextInput label={texts()[kind]} value={working[kind]} onInput={(v) => setWorking(kind, v)} />
            </Show>
          )}
        </For>
      </EditFrame>
    </section>
  );
}
