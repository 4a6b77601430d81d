import { createEffect, createSignal, on } from 'solid-js';
import type { DraftEditing } from '../../../sheet/EditableBlock';
import { currentGuideStep } from '../../../sheet/guideStep';
import type { CharacterRecord } from '../../../sheet/types';

/**
 * Edit mode for a block that hands out points during the guide. Its draft also feeds the points
 * notice shown outside the form, so it follows every update of the record, not only a cancel.
 * Each new record decides the mode again: saving the attributes moves the guide on, and that is
 * what opens the skills form.
 */
export function createGuidedDraft(
  character: () => CharacterRecord,
  step: number,
  reset: () => void,
): DraftEditing {
  const atStep = () => currentGuideStep(character()) === step;
  const [editMode, setEditMode] = createSignal(atStep());
  createEffect(on(() => character().updated_at, reset, { defer: true }));
  createEffect(on(character, () => setEditMode(atStep()), { defer: true }));
  return {
    editMode,
    enter: () => setEditMode(true),
    cancel: () => {
      reset();
      setEditMode(false);
    },
    close: () => setEditMode(false),
  };
}
