import { createEffect, createSignal, For, on, Show } from 'solid-js';
import { createStore, reconcile } from 'solid-js/store';
import type { BlockProps } from '../../sheet/types';
import { EditFrame } from '../../ui/EditFrame';
import { TextInput } from '../../ui/TextInput';
import { useCharacterUpdate } from '../dnd/shared/useCharacterUpdate';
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

export function GoalsBlock(props: BlockProps) {
  const texts = useCosmereTexts();
  const update = useCharacterUpdate(() => props.character);
  const [working, setWorking] = createStore<Working>(workingOf(props.character));
  const [editMode, setEditMode] = createSignal(false);
  createEffect(
    on(
      () => props.character.id,
      () => {
        setWorking(reconcile(workingOf(props.character)));
        setEditMode(false);
      },
      { defer: true },
    ),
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

  return (
    <section class="dnd-block cosmere-goals" aria-label={texts().goals}>
      <EditFrame
        editMode={editMode()}
        onEnter={() => {
          setWorking(reconcile(current()));
          setEditMode(true);
        }}
        onCancel={() => {
          setWorking(reconcile(current()));
          setEditMode(false);
        }}
        onSave={async () => {
          if (await send(working)) setEditMode(false);
        }}
      >
        <h2 class="dnd-block-title">{texts().goals}</h2>
        <Show
          when={editMode()}
          fallback={
            <>
              <p>
                <strong>{texts().purpose}:</strong> {current().purpose || '-'}
              </p>
              <p>
                <strong>{texts().obstacle}:</strong> {current().obstacle || '-'}
              </p>
              <Show when={current().goals.length > 0}>
                <h3>{texts().goals}</h3>
                <ul class="cosmere-list">
                  <For each={current().goals}>
                    {(goal, index) => (
                      <li class="cosmere-goal">
                        <span>{goal.text}</span>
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
                                  next.goals[index()] = {
                                    ...goal,
                                    counter: clickedCounter(goal.counter, mark),
                                  };
                                  void send(next);
                                }}
                              >
                                {mark}
                              </button>
                            )}
                          </For>
                        </span>
                        <button
                          type="button"
                          class="cosmere-remove"
                          aria-label={`${texts().remove} ${goal.text}`}
                          onClick={() => {
                            const next = current();
                            next.goals.splice(index(), 1);
                            void send(next);
                          }}
                        >
                          ×
                        </button>
                      </li>
                    )}
                  </For>
                </ul>
              </Show>
              <Show when={current().connections.length > 0}>
                <h3>{texts().connections}</h3>
                <ul class="cosmere-list">
                  <For each={current().connections}>
                    {(entry, index) => (
                      <li class="cosmere-goal">
                        <span>{entry.text}</span>
                        <button
                          type="button"
                          class="cosmere-remove"
                          aria-label={`${texts().remove} ${entry.text}`}
                          onClick={() => {
                            const next = current();
                            next.connections.splice(index(), 1);
                            void send(next);
                          }}
                        >
                          ×
                        </button>
                      </li>
                    )}
                  </For>
                </ul>
              </Show>
            </>
          }
        >
          <TextInput
            label={texts().purpose}
            value={working.purpose}
            onInput={(v) => setWorking('purpose', v)}
          />
          <TextInput
            label={texts().obstacle}
            value={working.obstacle}
            onInput={(v) => setWorking('obstacle', v)}
          />
          <div class="cosmere-list-head">
            <h3>{texts().goals}</h3>
            <button
              type="button"
              class="dnd-step"
              aria-label={`${texts().addGoal} +`}
              onClick={() => setWorking('goals', working.goals.length, { id: newId(), text: '', counter: 0 })}
            >
              +
            </button>
          </div>
          <For each={working.goals}>
            {(goal, index) => (
              <TextInput
                placeholder={`${texts().goals} ${index() + 1}`}
                value={goal.text}
                onInput={(v) => setWorking('goals', index(), 'text', v)}
              />
            )}
          </For>
          <div class="cosmere-list-head">
            <h3>{texts().connections}</h3>
            <button
              type="button"
              class="dnd-step"
              aria-label={`${texts().addConnection} +`}
              onClick={() => setWorking('connections', working.connections.length, { id: newId(), text: '' })}
            >
              +
            </button>
          </div>
          <For each={working.connections}>
            {(entry, index) => (
              <TextInput
                placeholder={`${texts().connections} ${index() + 1}`}
                value={entry.text}
                onInput={(v) => setWorking('connections', index(), 'text', v)}
              />
            )}
          </For>
        </Show>
      </EditFrame>
    </section>
  );
}
