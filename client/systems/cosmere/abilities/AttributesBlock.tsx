import { createEffect, createSignal, For, on, Show } from 'solid-js';
import { createStore, reconcile } from 'solid-js/store';
import { useLocalization } from '../../../i18n/Localization';
import { currentGuideStep } from '../../../sheet/guideStep';
import type { BlockProps } from '../../../sheet/types';
import { EditFrame } from '../../../ui/EditFrame';
import { Stepper } from '../../dnd/shared/Stepper';
import { replyCharacter, useCharacterUpdate } from '../../dnd/shared/useCharacterUpdate';
import { referenceName } from '../../reference';
import { attributeKeys, numberOf, numbersOf } from '../record';
import { cosmereReference } from '../reference';
import { useCosmereTexts } from '../texts';

/** At first level no attribute may pass this; the service judges the rest. */
const firstLevelCap = 3;

const scoresOf = (value: unknown) => {
  const scores = numbersOf(value);
  return Object.fromEntries(attributeKeys.map((key) => [key, scores[key] ?? 0])) as Record<string, number>;
};

export function AttributesBlock(props: BlockProps) {
  const texts = useCosmereTexts();
  const { locale } = useLocalization();
  const update = useCharacterUpdate(() => props.character);
  const [scores, setScores] = createStore(scoresOf(props.character.abilities));
  const [points, setPoints] = createSignal(numberOf(props.character.attribute_points));
  const [editMode, setEditMode] = createSignal(currentGuideStep(props.character) === 1);

  const reset = () => {
    setScores(reconcile(scoresOf(props.character.abilities)));
    setPoints(numberOf(props.character.attribute_points));
  };
  // Any update elsewhere on the sheet brings a new stamp, and the working copy starts over from it.
  createEffect(on(() => props.character.updated_at, reset, { defer: true }));
  createEffect(
    on(
      () => props.character.id,
      () => setEditMode(currentGuideStep(props.character) === 1),
      { defer: true },
    ),
  );

  const name = (key: string) => referenceName(cosmereReference.abilities, key, locale()) ?? key;
  const modified = () => numbersOf(props.character.modified_abilities);
  const change = (key: string, by: number) => {
    setScores(key, (scores[key] ?? 0) + by);
    setPoints(points() - by);
  };

  const save = async () => {
    const guided = currentGuideStep(props.character) !== null;
    const reply = await update(
      { abilities: { ...scores }, attribute_points: points(), guide_step: guided ? 2 : null },
      { alert: true },
    );
    if (!reply) return;
    const record = replyCharacter(reply);
    if (record) props.onReplaceCharacter(record);
    setEditMode(false);
  };

  return (
    <section class="dnd-block cosmere-attributes" aria-label={texts().attributes}>
      <Show when={numberOf(props.character.attribute_points) !== 0}>
        <p class="dnd-notice">
          {texts().attributePoints} - {points()}
        </p>
      </Show>
      <EditFrame
        editMode={editMode()}
        onEnter={() => setEditMode(true)}
        onCancel={() => {
          reset();
          setEditMode(false);
        }}
        onSave={save}
      >
        <div class="cosmere-attribute-grid">
          <For each={attributeKeys}>
            {(key) => (
              <div class="cosmere-attribute" data-attribute={key}>
                <span class="cosmere-attribute-name">{name(key)}</span>
                <Show
                  when={editMode()}
                  fallback={<span class="cosmere-attribute-value">{modified()[key] ?? 0}</span>}
                >
                  <Stepper
                    label={name(key)}
                    value={scores[key]}
                    decreaseDisabled={(scores[key] ?? 0) <= 0}
                    increaseDisabled={
                      numberOf(props.character.level, 1) === 1 && (scores[key] ?? 0) >= firstLevelCap
                    }
                    onDecrease={() => change(key, -1)}
                    onIncrease={() => change(key, 1)}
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
