import { For } from 'solid-js';
import { createStore, reconcile } from 'solid-js/store';
import type { FateOperations } from '../../dice/fate';
import { useLocalization } from '../../i18n/Localization';
import { DieButton } from '../../sheet/controls/DieButton';
import { createDraftEditing, EditableBlock } from '../../sheet/EditableBlock';
import { numbersOf } from '../../sheet/record';
import type { BlockProps } from '../../sheet/types';
import { replyCharacter, useCharacterUpdate } from '../../sheet/useCharacterUpdate';
import { referenceName } from '../reference';
import { fateReference, ladder, nextRating } from './reference';
import { useFateTexts } from './texts';

export function SkillsBlock(props: BlockProps<FateOperations>) {
  const texts = useFateTexts();
  const { locale } = useLocalization();
  const update = useCharacterUpdate(() => props.character);
  const [ratings, setRatings] = createStore<Record<string, number>>(
    numbersOf(props.character.selected_skills),
  );
  const editing = createDraftEditing(
    () => props.character,
    () => setRatings(reconcile(numbersOf(props.character.selected_skills))),
  );

  const name = (key: string) => referenceName(fateReference.skills, key, locale()) ?? key;
  const saved = () => numbersOf(props.character.selected_skills);
  const onRung = (rung: number) =>
    Object.entries(saved())
      .filter(([, rating]) => rating === rung)
      .map(([key]) => key);
  const rungName = (rung: number) => texts()[`rung${rung}` as 'rung1'];

  const save = async () => {
    const reply = await update({ selected_skills: { ...ratings } }, { alert: true });
    if (!reply) return;
    const record = replyCharacter(reply);
    if (record) props.onReplaceCharacter(record);
    editing.close();
  };

  return (
    <EditableBlock
      class="fate-skills"
      title={texts().skills}
      editing={editing}
      onSave={save}
      view={
        <For each={ladder}>
          {(rung) => (
            <div class="fate-rung" data-rung={rung}>
              <span class="fate-rung-name">
                {rungName(rung)} +{rung}
              </span>
              <For each={onRung(rung)}>
                {(key) => (
                  <span class="fate-skill" data-skill={key}>
                    <span>{name(key)}</span>
                    <DieButton
                      small
                      value={rung}
                      label={`${texts().skill}, ${name(key)}`}
                      onClick={() =>
                        props.dice.openDiceRoll(
                          `/check skill "${key}"`,
                          rung,
                          `${texts().skill}, ${name(key)}`,
                        )
                      }
                    />
                  </span>
                )}
              </For>
            </div>
          )}
        </For>
      }
    >
      <div class="fate-skill-editor">
        <For each={Object.keys(fateReference.skills)}>
          {(key) => (
            <button
              type="button"
              class="fate-marker"
              data-skill={key}
              aria-label={`${name(key)} ${ratings[key] ?? 0}`}
              onClick={() => setRatings(key, nextRating(ratings[key]))}
            >
              <span class="fate-marker-value">{ratings[key] ?? 0}</span> {name(key)}
            </button>
          )}
        </For>
      </div>
    </EditableBlock>
  );
}
