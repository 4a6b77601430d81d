import { createEffect, For, on, Show } from 'solid-js';
import { createStore, reconcile } from 'solid-js/store';
import type { DiceOperations } from '../../../dice/roller';
import { localized } from '../../../i18n/localized';
import { createCharacterId } from '../../../sheet/characterId';
import { DieButton } from '../../../sheet/controls/DieButton';
import { Stepper } from '../../../sheet/controls/Stepper';
import { createGuideEditMode } from '../../../sheet/guideEditMode';
import { currentGuideStep } from '../../../sheet/guideStep';
import { numbersOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { replyCharacter, useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { EditFrame } from '../../../ui/EditFrame';
import { daggerheartReference } from '../reference';
import { useNamesLocale } from './names';
import { guideStepAfterSave, traitKeys } from './rules';
import { useCoreTexts } from './texts';
import '../../dnd/dnd.css';
import './core.css';

const baseOf = (value: unknown) => {
  const values = numbersOf(value);
  return Object.fromEntries(traitKeys.map((key) => [key, values[key] ?? 0])) as Record<string, number>;
};

/** The six traits, each rolled as a duality check; in edit mode their base values. */
export function TraitsBlock(props: BlockProps<DiceOperations>) {
  const characterId = createCharacterId(props);
  const texts = useCoreTexts();
  const namesLocale = useNamesLocale();
  const update = useCharacterUpdate(() => props.character);
  const [base, setBase] = createStore(baseOf(props.character.traits));
  const [editMode, setEditMode] = createGuideEditMode(() => props.character, 1);

  createEffect(
    on(
      characterId,
      () => {
        setBase(reconcile(baseOf(props.character.traits)));
        setEditMode(currentGuideStep(props.character) === 1);
      },
      { defer: true },
    ),
  );

  const name = (key: string) => {
    const entry = daggerheartReference.traits[key];
    return entry ? localized(entry.name, namesLocale()) : key;
  };
  const modified = () => numbersOf(props.character.modified_traits);

  const save = async () => {
    const fields: Record<string, unknown> = { traits: { ...base } };
    const step = guideStepAfterSave(props.character, 1);
    if (step !== undefined) fields.guide_step = step;
    const reply = await update(fields, { alert: true });
    if (!reply) return;
    const record = replyCharacter(reply);
    if (record) props.onReplaceCharacter(record);
    setEditMode(false);
  };

  return (
    <section class="dnd-block dh-traits" aria-label={texts().traits}>
      <EditFrame
        editMode={editMode()}
        onEnter={() => {
          setBase(reconcile(baseOf(props.character.traits)));
          setEditMode(true);
        }}
        onCancel={() => {
          setBase(reconcile(baseOf(props.character.traits)));
          setEditMode(false);
        }}
        onSave={save}
      >
        <div class="dnd-ability-grid">
          <For each={traitKeys}>
            {(key) => (
              <div class="dnd-ability" data-trait={key}>
                <span class="dnd-ability-name">{name(key)}</span>
                <Show
                  when={editMode()}
                  fallback={
                    <DieButton
                      value={modified()[key] ?? 0}
                      label={`${texts().trait}, ${name(key)}`}
                      onClick={() =>
                        props.dice.openDualityTest(
                          `/check attr ${key}`,
                          `${texts().trait}, ${name(key)}`,
                          modified()[key] ?? 0,
                        )
                      }
                    />
                  }
                >
                  <Stepper
                    label={name(key)}
                    value={base[key]}
                    onDecrease={() => setBase(key, (base[key] ?? 0) - 1)}
                    onIncrease={() => setBase(key, (base[key] ?? 0) + 1)}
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
