import { createEffect, For, on, Show } from 'solid-js';
import { createStore, reconcile } from 'solid-js/store';
import type { DiceOperations } from '../../dice/roller';
import { createGuideEditMode } from '../../sheet/guideEditMode';
import { currentGuideStep } from '../../sheet/guideStep';
import { numbersOf } from '../../sheet/record';
import { TargetDie } from '../../sheet/TargetDie';
import type { BlockProps } from '../../sheet/types';
import { replyCharacter, useCharacterUpdate } from '../../sheet/useCharacterUpdate';
import { EditFrame } from '../../ui/EditFrame';
import { TextInput } from '../../ui/TextInput';
import { characteristicKeys, fifth, half, useCharacteristicNames, useCthulhuTexts } from './texts';

const typedOf = (value: unknown) => {
  const values = numbersOf(value);
  return Object.fromEntries(characteristicKeys.map((key) => [key, String(values[key] ?? '')])) as Record<
    string,
    string
  >;
};

/** The eight characteristics with their half and fifth; typed in edit mode. */
export function CharacteristicsBlock(props: BlockProps<DiceOperations>) {
  const texts = useCthulhuTexts();
  const names = useCharacteristicNames();
  const update = useCharacterUpdate(() => props.character);
  const [typed, setTyped] = createStore(typedOf(props.character.abilities));
  const [editMode, setEditMode] = createGuideEditMode(() => props.character, 1);

  createEffect(
    on(
      () => [props.character.id, props.character.updated_at],
      () => {
        setTyped(reconcile(typedOf(props.character.abilities)));
        setEditMode(currentGuideStep(props.character) === 1);
      },
      { defer: true },
    ),
  );

  const value = (key: string) => numbersOf(props.character.abilities)[key] ?? 0;
  const name = (key: (typeof characteristicKeys)[number]) => names()[key];

  const save = async () => {
    const reply = await update({ abilities: { ...typed } }, { alert: true });
    const record = replyCharacter(reply);
    if (!record) return;
    props.onReplaceCharacter(record);
    setEditMode(false);
  };

  return (
    <section class="system-block cthulhu-characteristics" aria-label={texts().characteristics}>
      <EditFrame
        editMode={editMode()}
        onEnter={() => setEditMode(true)}
        onCancel={() => {
          setTyped(reconcile(typedOf(props.character.abilities)));
          setEditMode(false);
        }}
        onSave={save}
      >
        <div class="system-grid">
          <For each={characteristicKeys}>
            {(key) => (
              <div class="system-stat" data-characteristic={key}>
                <Show
                  when={editMode()}
                  fallback={
                    <>
                      <span class="system-stat-name">{name(key)}</span>
                      <TargetDie
                        value={value(key)}
                        label={`${texts().ability}, ${name(key)}`}
                        onClick={() =>
                          props.dice.openCthulhuTest(
                            `/check attr ${key}`,
                            `${texts().ability}, ${name(key)}`,
                            value(key),
                          )
                        }
                      />
                      <span class="system-parts">
                        {half(value(key))} / {fifth(value(key))}
                      </span>
                    </>
                  }
                >
                  <TextInput
                    label={name(key)}
                    size="small"
                    value={typed[key] ?? ''}
                    onInput={(text) => setTyped(key, text)}
                  />
                </Show>
              </div>
            )}
          </For>
        </div>
      </EditFrame>
    </section>
  );
}
