import { For, type JSX, Show } from 'solid-js';
import { createStore, reconcile } from 'solid-js/store';
import { createDraftEditing, EditableBlock } from '../../sheet/EditableBlock';
import type { BlockProps } from '../../sheet/types';
import { useCharacterUpdate } from '../../sheet/useCharacterUpdate';
import { TextInput } from '../../ui/TextInput';
import { objectsOf, textOf } from './record';
import { useCosmereTexts } from './texts';

interface Goal {
  id: number;
  text: string;
  counter: number;
}
interface Connection {
  id: number;
  text: string;
}
interface Working {
  purpose: string;
  obstacle: string;
  goals: Goal[];
  connections: Connection[];
}

const marks = [1, 2, 3] as const;
const newId = () => Math.floor(Math.random() * 1000);

/** The counter after clicking progress mark n: n, or one less when it already is n. */
export const clickedCounter = (counter: number, mark: number) => (counter === mark ? mark - 1 : mark);

function workingOf(character: Record<string, unknown>): Working {
  return {
    purpose: textOf(character.purpose),
    obstacle: textOf(character.obstacle),
    goals: objectsOf(character.goals).map((goal) => ({
      id: typeof goal.id === 'number' ? goal.id : 0,
      text: textOf(goal.text),
      counter: typeof goal.counter === 'number' ? goal.counter : 0,
    })),
    connections: objectsOf(character.connections).map((entry) => ({
      id: typeof entry.id === 'number' ? entry.id : 0,
      text: textOf(entry.text),
    })),
  };
}

type ListKey = 'goals' | 'connections';

/** A saved list as read: each entry with its own controls and a button that removes it. */
function ShownList<T extends { text: string }>(props: {
  title: string;
  removeLabel: string;
  entries: T[];
  onRemove: (index: number) => void;
  controls?: (entry: T, index: number) => JSX.Element;
}) {
  return (
    <Show when={props.entries.length > 0}>
      <h3>{props.title}</h3>
      <ul class="cosmere-list">
        <For each={props.entries}>
          {(entry, index) => (
            <li class="cosmere-goal">
              <span>{entry.text}</span>
              {props.controls?.(entry, index())}
              <button
                type="button"
                class="cosmere-remove"
                aria-label={`${props.removeLabel} ${entry.text}`}
                onClick={() => props.onRemove(index())}
              >
                ×
              </button>
            </li>
          )}
        </For>
      </ul>
    </Show>
  );
}

/** A list in the form: its heading with a button that adds an entry, and a field for each entry. */
function EditedList(props: {
  title: string;
  addLabel: string;
  entries: Array<{ text: string }>;
  onAdd: () => void;
  onText: (index: number, text: string) => void;
}) {
  return (
    <>
      <div class="cosmere-list-head">
        <h3>{props.title}</h3>
        <button type="button" class="dnd-step" aria-label={`${props.addLabel} +`} onClick={props.onAdd}>
          +
        </button>
      </div>
      <For each={props.entries}>
        {(entry, index) => (
          <TextInput
            placeholder={`${props.title} ${index() + 1}`}
            value={entry.text}
            onInput={(v) => props.onText(index(), v)}
          />
        )}
      </For>
    </>
  );
}

export function GoalsBlock(props: BlockProps) {
  const texts = useCosmereTexts();
  const update = useCharacterUpdate(() => props.character);
  const [working, setWorking] = createStore<Working>(workingOf(props.character));
  const editing = createDraftEditing(
    () => props.character,
    () => setWorking(reconcile(workingOf(props.character))),
  );

  const send = async (fields: Working) => {
    const plain = {
      purpose: fields.purpose,
      obstacle: fields.obstacle,
      goals: fields.goals.map((goal) => ({ ...goal })),
      connections: fields.connections.map((entry) => ({ ...entry })),
    };
    const reply = await update(plain, { onlyHead: true, alert: true });
    if (!reply) return false;
    props.onReplaceCharacter(plain);
    setWorking(reconcile(plain));
    return true;
  };
  const current = () => workingOf(props.character);
  const removeFrom = (list: ListKey, index: number) => {
    const next = current();
    next[list].splice(index, 1);
    void send(next);
  };

  return (
    <EditableBlock
      class="cosmere-goals"
      title={texts().goals}
      editing={editing}
      onSave={async () => {
        if (await send(working)) editing.close();
      }}
      view={
        <>
          <p>
            <strong>{texts().purpose}:</strong> {current().purpose || '-'}
          </p>
          <p>
            <strong>{texts().obstacle}:</strong> {current().obstacle || '-'}
          </p>
          <ShownList
            title={texts().goals}
            removeLabel={texts().remove}
            entries={current().goals}
            onRemove={(index) => removeFrom('goals', index)}
            controls={(goal, index) => (
              <span class="cosmere-marks">
                <For each={marks}>
                  {(mark) => (
                    <button
                      type="button"
                      class="cosmere-mark"
                      classList={{ ticked: goal.counter >= mark }}
                      aria-pressed={goal.counter >= mark}
                      aria-label={`${goal.text} ${texts().progress} ${mark}`}
                      onClick={() => {
                        const next = current();
                        next.goals[index] = { ...goal, counter: clickedCounter(goal.counter, mark) };
                        void send(next);
                      }}
                    >
                      {mark}
                    </button>
                  )}
                </For>
              </span>
            )}
          />
          <ShownList
            title={texts().connections}
            removeLabel={texts().remove}
            entries={current().connections}
            onRemove={(index) => removeFrom('connections', index)}
          />
        </>
      }
    >
      <TextInput label={texts().purpose} value={working.purpose} onInput={(v) => setWorking('purpose', v)} />
      <TextInput
        label={texts().obstacle}
        value={working.obstacle}
        onInput={(v) => setWorking('obstacle', v)}
      />
      <EditedList
        title={texts().goals}
        addLabel={texts().addGoal}
        entries={working.goals}
        onAdd={() => setWorking('goals', working.goals.length, { id: newId(), text: '', counter: 0 })}
        onText={(index, v) => setWorking('goals', index, 'text', v)}
      />
      <EditedList
        title={texts().connections}
        addLabel={texts().addConnection}
        entries={working.connections}
        onAdd={() => setWorking('connections', working.connections.length, { id: newId(), text: '' })}
        onText={(index, v) => setWorking('connections', index, 'text', v)}
      />
    </EditableBlock>
  );
}
