import { createEffect, createSignal, For, on, Show } from 'solid-js';
import { createStore, reconcile } from 'solid-js/store';
import type { DiceOperations } from '../../../dice/roller';
import { useLocalization } from '../../../i18n/Localization';
import { createCharacterId } from '../../../sheet/characterId';
import { DieButton } from '../../../sheet/controls/DieButton';
import { numbersOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { replyCharacter, useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { EditFrame } from '../../../ui/EditFrame';
import { LevelBox } from '../../../ui/LevelBox';
import { signedModifier } from '../../../ui/signedModifier';
import { referenceName } from '../../reference';
import { pathfinder2Reference } from '../reference';
import { nextRank } from './rules';
import { usePathfinder2AbilityTexts } from './texts';
import '../../dnd/dnd.css';
import './abilities.css';

const saveKeys = ['fortitude', 'reflex', 'will'] as const;
const ranksOf = (value: unknown) => {
  const ranks = numbersOf(value);
  return Object.fromEntries(saveKeys.map((key) => [key, ranks[key] ?? 0])) as Record<string, number>;
};

export function SavingThrowsBlock(props: BlockProps<DiceOperations>) {
  const characterId = createCharacterId(props);
  const texts = usePathfinder2AbilityTexts();
  const { locale } = useLocalization();
  const update = useCharacterUpdate(() => props.character);
  const [ranks, setRanks] = createStore(ranksOf(props.character.saving_throws));
  const [editMode, setEditMode] = createSignal(false);

  const reset = () => setRanks(reconcile(ranksOf(props.character.saving_throws)));
  createEffect(
    on(
      characterId,
      () => {
        reset();
        setEditMode(false);
      },
      { defer: true },
    ),
  );

  const name = (key: string) => referenceName(pathfinder2Reference.savingThrows, key, locale()) ?? key;
  const values = () => numbersOf(props.character.saving_throws_value);

  const save = async () => {
    const reply = await update({ saving_throws: { ...ranks } }, { alert: true });
    if (!reply) return;
    const record = replyCharacter(reply);
    if (record) props.onReplaceCharacter(record);
    setEditMode(false);
    reset();
  };

  return (
    <section class="dnd-block pf2-saving-throws" aria-label={texts().savingThrows}>
      <EditFrame
        editMode={editMode()}
        onEnter={() => {
          reset();
          setEditMode(true);
        }}
        onCancel={() => {
          reset();
          setEditMode(false);
        }}
        onSave={save}
      >
        <div class="pf2-saves">
          <For each={saveKeys}>
            {(key) => (
              <div class="dnd-stat" data-save={key}>
                {/* In edit mode the rank counter carries the name. */}
                <Show when={!editMode()}>
                  <span class="dnd-stat-title">{name(key)}</span>
                </Show>
                <Show
                  when={editMode()}
                  fallback={
                    <DieButton
                      value={values()[key] ?? 0}
                      label={name(key)}
                      onClick={() =>
                        props.dice.openD20Test(`/check save ${key}`, name(key), values()[key] ?? 0)
                      }
                    />
                  }
                >
                  <span class="dnd-row">
                    <LevelBox
                      label={name(key)}
                      value={ranks[key] ?? 0}
                      onToggle={() => setRanks(key, nextRank(ranks[key] ?? 0))}
                    />
                    <span>{signedModifier(values()[key] ?? 0)}</span>
                  </span>
                </Show>
              </div>
            )}
          </For>
        </div>
      </EditFrame>
    </section>
  );
}
