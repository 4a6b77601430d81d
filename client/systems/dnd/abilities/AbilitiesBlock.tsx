import { createEffect, createSignal, For, on, Show } from 'solid-js';
import { createStore, reconcile } from 'solid-js/store';
import type { DiceOperations } from '../../../dice/roller';
import { useLocalization } from '../../../i18n/Localization';
import { createCharacterId } from '../../../sheet/characterId';
import { DieButton } from '../../../sheet/controls/DieButton';
import { Stepper } from '../../../sheet/controls/Stepper';
import { currentGuideStep } from '../../../sheet/guideStep';
import { abilityKeys, numberOf, numbersOf, stringsOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { replyCharacter, useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { EditFrame } from '../../../ui/EditFrame';
import { referenceName } from '../../reference';
import { dnd2024Reference } from '../reference';
import { useAbilityTexts } from './texts';

const scoresOf = (value: unknown) => {
  const scores = numbersOf(value);
  return Object.fromEntries(abilityKeys.map((key) => [key, scores[key] ?? 10])) as Record<string, number>;
};

/** Ability names in table order, whatever order the record lists them in. */
export function abilityNames(keys: readonly string[], locale: string): string {
  return abilityKeys
    .filter((key) => keys.includes(key))
    .map((key) => referenceName(dnd2024Reference.abilities, key, locale) ?? key)
    .join(', ');
}

/** Modifiers and saving throws; in edit mode the six scores. */
export function AbilitiesBlock(props: BlockProps<DiceOperations>) {
  const characterId = createCharacterId(props);
  const texts = useAbilityTexts();
  const { locale } = useLocalization();
  const update = useCharacterUpdate(() => props.character);
  const [scores, setScores] = createStore(scoresOf(props.character.abilities));
  const [editMode, setEditMode] = createSignal(currentGuideStep(props.character) === 1);

  createEffect(
    on(
      characterId,
      () => {
        setScores(reconcile(scoresOf(props.character.abilities)));
        setEditMode(currentGuideStep(props.character) === 1);
      },
      { defer: true },
    ),
  );

  const name = (key: string) => referenceName(dnd2024Reference.abilities, key, locale()) ?? key;
  const modifiers = () => numbersOf(props.character.modifiers);
  const saves = () => numbersOf(props.character.save_dc);
  const boosts = () => stringsOf(props.character.ability_boosts);
  const levelingBoosts = () => numberOf(props.character.leveling_ability_boosts);
  const levelingList = () => stringsOf(props.character.leveling_ability_boosts_list);

  const save = async () => {
    const reply = await update({ abilities: { ...scores } }, { alert: true });
    if (!reply) return;
    const record = replyCharacter(reply);
    if (record) props.onReplaceCharacter(record);
    setEditMode(false);
  };

  return (
    <section class="dnd-block dnd-abilities" aria-label={texts().abilities}>
      <Show when={boosts().length > 0}>
        <p class="dnd-notice">
          {texts().distributeBoosts} {abilityNames(boosts(), locale())}
        </p>
      </Show>
      <Show when={levelingBoosts() > 0}>
        <p class="dnd-notice">
          {texts().levelingBoosts} {levelingBoosts()}
          <br />
          <Show when={levelingList().length > 0} fallback={texts().shareAny}>
            {texts().shareBetween} {abilityNames(levelingList(), locale())}
          </Show>
        </p>
      </Show>
      <EditFrame
        editMode={editMode()}
        onEnter={() => setEditMode(true)}
        onCancel={() => {
          setScores(reconcile(scoresOf(props.character.abilities)));
          setEditMode(false);
        }}
        onSave={save}
      >
        <div class="dnd-ability-grid">
          <For each={abilityKeys}>
            {(key) => (
              <div class="dnd-ability" data-ability={key}>
                <span class="dnd-ability-name">{name(key)}</span>
                <Show
                  when={editMode()}
                  fallback={
                    <>
                      <DieButton
                        value={modifiers()[key] ?? 0}
                        label={`${texts().checking}, ${name(key)}`}
                        onClick={() =>
                          props.dice.openD20Test(
                            `/check attr ${key}`,
                            `${texts().checking}, ${name(key)}`,
                            modifiers()[key] ?? 0,
                          )
                        }
                      />
                      <span class="dnd-save">
                        <DieButton
                          small
                          value={saves()[key] ?? 0}
                          label={`${texts().savingThrow}, ${name(key)}`}
                          onClick={() =>
                            props.dice.openD20Test(
                              `/check save ${key}`,
                              `${texts().savingThrow}, ${name(key)}`,
                              saves()[key] ?? 0,
                            )
                          }
                        />
                        <span>{texts().save}</span>
                      </span>
                    </>
                  }
                >
                  <Stepper
                    label={name(key)}
                    value={scores[key]}
                    onDecrease={() => setScores(key, (scores[key] ?? 10) - 1)}
                    onIncrease={() => setScores(key, (scores[key] ?? 10) + 1)}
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
