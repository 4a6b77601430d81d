import { createSignal, For, Show } from 'solid-js';
import { createStore, reconcile } from 'solid-js/store';
import { useLocalization } from '../../../i18n/Localization';
import { Stepper } from '../../../sheet/controls/Stepper';
import { currentGuideStep } from '../../../sheet/guideStep';
import type { BlockProps } from '../../../sheet/types';
import { replyCharacter, useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { EditFrame } from '../../../ui/EditFrame';
import { referenceName } from '../../reference';
import { attributeKeys, numberOf, numbersOf } from '../record';
import { cosmereReference } from '../reference';
import { useCosmereTexts } from '../texts';
import { createGuidedDraft } from './guidedDraft';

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

  const editing = createGuidedDraft(
    () => props.character,
    1,
    () => {
      setScores(reconcile(scoresOf(props.character.abilities)));
      setPoints(numberOf(props.character.attribute_points));
    },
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
    editing.close();
  };

  return (
    <section class="dnd-block cosmere-attributes" aria-label={texts().attributes}>
      <Show when={numberOf(props.character.attribute_points) !== 0}>
        <p class="dnd-notice">
          {texts().attributePoints} - {points()}
        </p>
      </Show>
      <EditFrame
        editMode={editing.editMode()}
        onEnter={editing.enter}
        onCancel={editing.cancel}
        onSave={save}
      >
        <div class="cosmere-attribute-grid">
          <For each={attributeKeys}>
            {(key) => (
              <div class="cosmere-attribute" data-attribute={key}>
                <span class="cosmere-attribute-name">{name(key)}</span>
                <Show
                  when={editing.editMode()}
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
