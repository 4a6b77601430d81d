import { createEffect, createSignal, on } from 'solid-js';
import { currentGuideStep } from '../../../sheet/guideStep';
import type { BlockProps } from '../../../sheet/types';
import { useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { ExperienceList } from '../experience/ExperienceList';
import { type Experience, experiencesOf } from '../experience/types';
import '../../dnd/dnd.css';
import './core.css';

/** The guide step that a new list moves the guide to, if any: two experiences finish step 2. */
export function experienceGuideStep(step: number | null, next: readonly Experience[]): number | undefined {
  return step === 2 && next.length >= 2 ? 3 : undefined;
}

/** The character's experiences; each change stores the whole list. */
export function ExperienceBlock(
  props: Pick<BlockProps, 'character' | 'onReplaceCharacter' | 'onReloadCharacter'>,
) {
  const update = useCharacterUpdate(() => props.character);
  const [entries, setEntries] = createSignal(experiencesOf(props.character.experience));

  // Every record that comes in (another character, a merge, a reload) is what is stored now.
  createEffect(
    on(
      () => props.character.experience,
      (stored) => setEntries(experiencesOf(stored)),
      { defer: true },
    ),
  );

  const change = async (next: Experience[]) => {
    const previous = entries();
    setEntries(next);
    const fields: Record<string, unknown> = { experience: next };
    const step = experienceGuideStep(currentGuideStep(props.character), next);
    if (step !== undefined) fields.guide_step = step;
    const reply = await update(fields, { onlyHead: true, alert: true });
    if (!reply) {
      setEntries(previous);
      return;
    }
    if (step !== undefined) await props.onReloadCharacter();
    else props.onReplaceCharacter({ experience: next });
  };

  return (
    <ExperienceList
      entries={entries()}
      onChange={change}
      inputOpen={currentGuideStep(props.character) === 2}
    />
  );
}
