import { For } from 'solid-js';
import { createStore, reconcile } from 'solid-js/store';
import type { FateOperations } from '../../dice/fate';
import { createDraftEditing, EditableBlock } from '../../sheet/EditableBlock';
import { isObject, textOf } from '../../sheet/record';
import type { BlockProps } from '../../sheet/types';
import { useCharacterUpdate } from '../../sheet/useCharacterUpdate';
import { TextInput } from '../../ui/TextInput';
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
  const editing = createDraftEditing(
    () => props.character,
    () => setWorking(reconcile(consequencesOf(props.character.consequences))),
  );
  const shown = () => consequencesOf(props.character.consequences);

  const save = async () => {
    const consequences = { ...working };
    if (!(await update({ consequences }, { onlyHead: true, alert: true }))) return;
    props.onReplaceCharacter({ consequences });
    editing.close();
  };

  return (
    <EditableBlock
      class="fate-consequences"
      title={texts().consequences}
      editing={editing}
      onSave={save}
      view={
        <For each={kinds}>
          {(kind) => (
            <p>
              <strong>{texts()[kind]}:</strong> {shown()[kind] || '-'}
            </p>
          )}
        </For>
      }
    >
      <For each={kinds}>
        {(kind) => (
          <TextInput label={texts()[kind]} value={working[kind]} onInput={(v) => setWorking(kind, v)} />
        )}
      </For>
    </EditableBlock>
  );
}
