import { For, Show } from 'solid-js';
import { createStore, reconcile } from 'solid-js/store';
import type { FateOperations } from '../../dice/fate';
import { Stepper } from '../../sheet/controls/Stepper';
import { createDraftEditing, EditableBlock } from '../../sheet/EditableBlock';
import { isObject, numberOf, textOf } from '../../sheet/record';
import type { BlockProps } from '../../sheet/types';
import { useCharacterUpdate } from '../../sheet/useCharacterUpdate';
import { TextArea } from '../../ui/TextArea';
import { TextInput } from '../../ui/TextInput';
import { useFateTexts } from './texts';

const trio = ['a', 'b', 'c'] as const;
type Aspects = { concept: string; trouble: string; a: string; b: string; c: string };
type Trio = { a: string; b: string; c: string };

const aspectsOf = (value: unknown): Aspects => {
  const v = isObject(value) ? value : {};
  return {
    concept: textOf(v.concept),
    trouble: textOf(v.trouble),
    a: textOf(v.a),
    b: textOf(v.b),
    c: textOf(v.c),
  };
};
const trioOf = (value: unknown): Trio => {
  const v = isObject(value) ? value : {};
  return { a: textOf(v.a), b: textOf(v.b), c: textOf(v.c) };
};

export function AspectsBlock(props: BlockProps<FateOperations>) {
  const texts = useFateTexts();
  const update = useCharacterUpdate(() => props.character);
  const [aspects, setAspects] = createStore(aspectsOf(props.character.aspects));
  const [phases, setPhases] = createStore(trioOf(props.character.phase_trio));
  const editing = createDraftEditing(
    () => props.character,
    () => {
      setAspects(reconcile(aspectsOf(props.character.aspects)));
      setPhases(reconcile(trioOf(props.character.phase_trio)));
    },
  );

  const shown = () => aspectsOf(props.character.aspects);
  const shownPhases = () => trioOf(props.character.phase_trio);
  const fatePoints = () => numberOf(props.character.fate_points);

  const changePoints = async (by: number) => {
    const next = fatePoints() + by;
    if (next < 0) return;
    if (await update({ fate_points: next }, { onlyHead: true, alert: true })) {
      props.onReplaceCharacter({ fate_points: next });
    }
  };

  const save = async () => {
    const fields = { aspects: { ...aspects }, phase_trio: { ...phases } };
    if (!(await update(fields, { onlyHead: true, alert: true }))) return;
    props.onReplaceCharacter(fields);
    editing.close();
  };

  return (
    <EditableBlock
      class="fate-aspects"
      title={texts().aspects}
      editing={editing}
      onSave={save}
      lead={
        <div class="fate-points">
          <span>{texts().fatePoints}</span>
          <Stepper
            label={texts().fatePoints}
            value={`${fatePoints()} / ${numberOf(props.character.refresh_points)}`}
            onDecrease={() => changePoints(-1)}
            onIncrease={() => changePoints(1)}
          />
        </div>
      }
      view={
        <>
          <p>
            <strong>{texts().highConcept}:</strong> {shown().concept || '-'}
          </p>
          <p>
            <strong>{texts().trouble}:</strong> {shown().trouble || '-'}
          </p>
          <For each={trio}>
            {(key) => (
              <Show when={shown()[key]}>
                <div class="fate-aspect">
                  <strong>{shown()[key]}</strong>
                  <p>{shownPhases()[key]}</p>
                </div>
              </Show>
            )}
          </For>
        </>
      }
    >
      <TextInput
        label={texts().highConcept}
        value={aspects.concept}
        onInput={(v) => setAspects('concept', v)}
      />
      <TextInput label={texts().trouble} value={aspects.trouble} onInput={(v) => setAspects('trouble', v)} />
      <For each={trio}>
        {(key) => (
          <>
            <TextInput label={texts().aspect} value={aspects[key]} onInput={(v) => setAspects(key, v)} />
            <TextArea
              label={texts().description}
              rows={4}
              value={phases[key]}
              onChange={(v) => setPhases(key, v)}
            />
          </>
        )}
      </For>
    </EditableBlock>
  );
}
