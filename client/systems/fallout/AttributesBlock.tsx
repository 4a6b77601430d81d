import { createEffect, For, on, Show } from 'solid-js';
import { createStore, reconcile } from 'solid-js/store';
import type { TwoD20Operations } from '../../dice/twoD20';
import { useLocalization } from '../../i18n/Localization';
import { createCharacterId } from '../../sheet/characterId';
import { Stepper } from '../../sheet/controls/Stepper';
import { createGuideEditMode } from '../../sheet/guideEditMode';
import { currentGuideStep } from '../../sheet/guideStep';
import { numberOf, numbersOf } from '../../sheet/record';
import type { BlockProps } from '../../sheet/types';
import { replyCharacter, useCharacterUpdate } from '../../sheet/useCharacterUpdate';
import { EditFrame } from '../../ui/EditFrame';
import { useNotices } from '../../ui/Notices';
import { referenceName } from '../reference';
import { falloutAttributeKeys, falloutReference } from './reference';
import { remainingAttributePoints } from './skills';
import { useFalloutTexts } from './texts';

const valuesOf = (value: unknown) => {
  const values = numbersOf(value);
  return Object.fromEntries(falloutAttributeKeys.map((key) => [key, values[key] ?? 5])) as Record<
    string,
    number
  >;
};

/** S.P.E.C.I.A.L.: editable while attribute points remain, from 4 up to each attribute's maximum. */
export function AttributesBlock(props: BlockProps<TwoD20Operations>) {
  const characterId = createCharacterId(props);
  const texts = useFalloutTexts();
  const { locale } = useLocalization();
  const { renderAlert } = useNotices();
  const update = useCharacterUpdate(() => props.character);
  const [values, setValues] = createStore(valuesOf(props.character.abilities));
  const [editMode, setEditMode] = createGuideEditMode(() => props.character, 1);

  createEffect(
    on(
      characterId,
      () => {
        setValues(reconcile(valuesOf(props.character.abilities)));
        setEditMode(currentGuideStep(props.character) === 1);
      },
      { defer: true },
    ),
  );

  const boosts = () => numberOf(props.character.ability_boosts);
  const remaining = () => remainingAttributePoints(boosts(), values, valuesOf(props.character.abilities));
  const maximum = (key: string) => numbersOf(props.character.max_abilities)[key] ?? 10;
  const name = (key: string) => referenceName(falloutReference.abilities, key, locale()) ?? key;

  const save = async () => {
    if (remaining() !== 0) {
      renderAlert(texts().spendAllAbility);
      return;
    }
    const reply = await update({ abilities: { ...values } }, { alert: true });
    const record = replyCharacter(reply);
    if (!record) return;
    props.onReplaceCharacter(record);
    setEditMode(false);
  };

  return (
    <section class="system-block fallout-attributes" aria-label={texts().attributes}>
      <Show when={boosts() > 0}>
        <p class="system-notice">
          {texts().attributePoints} - {remaining()}
        </p>
      </Show>
      <EditFrame
        hidden={boosts() <= 0}
        editMode={editMode()}
        onEnter={() => setEditMode(true)}
        onCancel={() => {
          setValues(reconcile(valuesOf(props.character.abilities)));
          setEditMode(false);
        }}
        onSave={save}
      >
        <div class="system-grid">
          <For each={falloutAttributeKeys}>
            {(key) => (
              <div class="system-stat" data-attribute={key}>
                <span class="system-stat-name">{name(key)}</span>
                <Show when={editMode()} fallback={<span class="system-stat-value">{values[key]}</span>}>
                  <Stepper
                    label={name(key)}
                    value={values[key]}
                    onDecrease={() => {
                      if ((values[key] ?? 5) > 4) setValues(key, (values[key] ?? 5) - 1);
                    }}
                    onIncrease={() => {
                      if (remaining() > 0 && (values[key] ?? 5) < maximum(key))
                        setValues(key, (values[key] ?? 5) + 1);
                    }}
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
