import { For, Show } from 'solid-js';
import { createStore, reconcile } from 'solid-js/store';
import type { FateOperations } from '../../dice/fate';
import { useLocalization } from '../../i18n/Localization';
import { localizedNames } from '../../i18n/localized';
import { DieButton } from '../../sheet/controls/DieButton';
import { createDraftEditing, EditableBlock } from '../../sheet/EditableBlock';
import { numbersOf, objectsOf, textOf } from '../../sheet/record';
import type { BlockProps } from '../../sheet/types';
import { useCharacterUpdate } from '../../sheet/useCharacterUpdate';
import { Button } from '../../ui/Button';
import { Select } from '../../ui/Select';
import { TextArea } from '../../ui/TextArea';
import { TextInput } from '../../ui/TextInput';
import { fateReference } from './reference';
import { useFateTexts } from './texts';

export interface Stunt {
  id: number;
  title: string;
  description: string;
  skill: string | null;
}

/** A character keeps at most this many stunts. */
export const maxStunts = 5;

const stuntsOf = (value: unknown): Stunt[] =>
  objectsOf(value).map((stunt) => ({
    id: typeof stunt.id === 'number' ? stunt.id : 0,
    title: textOf(stunt.title),
    description: textOf(stunt.description),
    skill: typeof stunt.skill === 'string' ? stunt.skill : null,
  }));

/** The stunts a save keeps: those with a title and a description; null when more than five remain. */
export function keptStunts(stunts: readonly Stunt[]): Stunt[] | null {
  const kept = stunts.filter((stunt) => stunt.title.trim() !== '' && stunt.description.trim() !== '');
  return kept.length > maxStunts ? null : kept;
}

export function StuntsBlock(props: BlockProps<FateOperations>) {
  const texts = useFateTexts();
  const { locale } = useLocalization();
  const update = useCharacterUpdate(() => props.character);
  const [stunts, setStunts] = createStore<Stunt[]>(stuntsOf(props.character.stunts));
  const editing = createDraftEditing(
    () => props.character,
    () => setStunts(reconcile(stuntsOf(props.character.stunts))),
  );

  const skillNames = () => localizedNames(fateReference.skills, locale());
  // An unrated skill counts as Mediocre (+0), so its stunt still rolls +2.
  const bonus = (stunt: Stunt) => (numbersOf(props.character.selected_skills)[stunt.skill ?? ''] ?? 0) + 2;

  const save = async () => {
    const kept = keptStunts(stunts);
    if (kept === null) return;
    const plain = kept.map((stunt) => ({ ...stunt }));
    if (!(await update({ stunts: plain }, { onlyHead: true, alert: true }))) return;
    props.onReplaceCharacter({ stunts: plain });
    setStunts(reconcile(plain));
    editing.close();
  };

  return (
    <EditableBlock
      class="fate-stunts"
      title={texts().stunts}
      editing={editing}
      onSave={save}
      view={
        <For each={stuntsOf(props.character.stunts)}>
          {(stunt) => (
            <div class="fate-stunt">
              <div class="fate-stunt-head">
                <strong>{stunt.title}</strong>
                <Show when={stunt.skill}>
                  <DieButton
                    small
                    value={bonus(stunt)}
                    label={`${texts().stunt}, ${stunt.title}`}
                    onClick={() =>
                      props.dice.openDiceRoll(
                        `/check stunt "${stunt.title}"`,
                        bonus(stunt),
                        `${texts().stunt}, ${stunt.title}`,
                      )
                    }
                  />
                </Show>
              </div>
              <p>{stunt.description}</p>
            </div>
          )}
        </For>
      }
    >
      <For each={stunts}>
        {(stunt, index) => (
          <div class="fate-stunt-editor">
            <TextInput
              label={texts().title}
              value={stunt.title}
              onInput={(v) => setStunts(index(), 'title', v)}
            />
            <TextArea
              label={texts().description}
              rows={3}
              value={stunt.description}
              onChange={(v) => setStunts(index(), 'description', v)}
            />
            <Select
              label={texts().skill}
              items={skillNames()}
              selectedValue={stunt.skill}
              onSelect={(key) => setStunts(index(), 'skill', key)}
            />
            <Button
              size="small"
              variant="outlined"
              onClick={() => setStunts((list) => list.filter((_, i) => i !== index()))}
            >
              {texts().removeStunt}
            </Button>
          </div>
        )}
      </For>
      <Button
        size="small"
        onClick={() =>
          setStunts(stunts.length, {
            id: Math.floor(Math.random() * 1000),
            title: '',
            description: '',
            skill: null,
          })
        }
      >
        {texts().addStunt}
      </Button>
    </EditableBlock>
  );
}
