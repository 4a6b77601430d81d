import { createEffect, For, on, Show } from 'solid-js';
import { createStore, reconcile } from 'solid-js/store';
import type { DiceOperations } from '../../../dice/roller';
import { useLocalization } from '../../../i18n/Localization';
import { createCharacterId } from '../../../sheet/characterId';
import { DieButton } from '../../../sheet/controls/DieButton';
import { Stepper } from '../../../sheet/controls/Stepper';
import { createGuideEditMode } from '../../../sheet/guideEditMode';
import { currentGuideStep } from '../../../sheet/guideStep';
import { abilityKeys, isObject, numbersOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { replyCharacter, useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { EditFrame } from '../../../ui/EditFrame';
import { signedModifier } from '../../../ui/signedModifier';
import { referenceName } from '../../reference';
import { pathfinder2Reference } from '../reference';
import { boostText, loweredScore, raisedScore, scorePreview } from './rules';
import { usePathfinder2AbilityTexts } from './texts';
import '../../dnd/dnd.css';
import './abilities.css';

const scoresOf = (value: unknown) => {
  const scores = numbersOf(value);
  return Object.fromEntries(abilityKeys.map((key) => [key, scores[key] ?? 10])) as Record<string, number>;
};

const boostSources = ['background', 'race', 'base'] as const;

export function AbilitiesBlock(props: BlockProps<DiceOperations>) {
  const characterId = createCharacterId(props);
  const texts = usePathfinder2AbilityTexts();
  const { locale } = useLocalization();
  const update = useCharacterUpdate(() => props.character);
  const [scores, setScores] = createStore(scoresOf(props.character.raw_abilities));
  const [editMode, setEditMode] = createGuideEditMode(() => props.character, 1);

  const reset = () => setScores(reconcile(scoresOf(props.character.raw_abilities)));
  createEffect(
    on(
      characterId,
      () => {
        reset();
        setEditMode(currentGuideStep(props.character) === 1);
      },
      { defer: true },
    ),
  );

  const name = (key: string) => referenceName(pathfinder2Reference.abilities, key, locale()) ?? key;
  const modifiers = () => numbersOf(props.character.modified_abilities);
  const boosts = () => {
    const all = props.character.ability_boosts_v2;
    if (!isObject(all)) return [];
    const label = { background: texts().background, race: texts().ancestry, base: texts().base };
    return boostSources.flatMap((source) => {
      const map = all[source];
      if (!isObject(map) || Object.keys(map).length === 0) return [];
      return [{ label: label[source], text: boostText(map, name, texts().free) }];
    });
  };

  const save = async () => {
    const reply = await update({ abilities: { ...scores } }, { alert: true });
    if (!reply) return;
    const record = replyCharacter(reply);
    if (record) props.onReplaceCharacter(record);
    setEditMode(false);
    reset();
  };

  return (
    <section class="dnd-block pf2-abilities" aria-label={texts().abilities}>
      <Show when={isObject(props.character.ability_boosts_v2)}>
        <div class="dnd-notice">
          <p>{texts().improveAbilities}</p>
          <For each={boosts()}>
            {(line) => (
              <p>
                <b>{line.label}</b> {line.text}
              </p>
            )}
          </For>
        </div>
      </Show>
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
        <div class="dnd-ability-grid">
          <For each={abilityKeys}>
            {(key) => {
              const preview = () => scorePreview(scores[key] ?? 10);
              return (
                <div class="dnd-ability" data-ability={key}>
                  <span class="dnd-ability-name">{name(key)}</span>
                  <Show
                    when={editMode()}
                    fallback={
                      <span class="pf2-die-holder">
                        <DieButton
                          value={modifiers()[key] ?? 0}
                          label={preview().partial ? `${name(key)}, ${texts().partialBoost}` : name(key)}
                          onClick={() =>
                            props.dice.openD20Test(`/check attr ${key}`, name(key), modifiers()[key] ?? 0)
                          }
                        />
                        <Show when={preview().partial}>
                          <span class="pf2-partial-mark" data-partial-boost aria-hidden="true" />
                        </Show>
                      </span>
                    }
                  >
                    <span class="pf2-preview" data-preview>
                      {signedModifier(preview().modifier)}
                      {preview().partial ? '+' : ''}
                    </span>
                    <Stepper
                      label={name(key)}
                      value={scores[key]}
                      onDecrease={() => setScores(key, loweredScore(scores[key] ?? 10))}
                      onIncrease={() => setScores(key, raisedScore(scores[key] ?? 10))}
                    />
                  </Show>
                </div>
              );
            }}
          </For>
        </div>
      </EditFrame>
    </section>
  );
}
