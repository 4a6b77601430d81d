import { createEffect, createSignal, on } from 'solid-js';
import { currentGuideStep } from './guideStep';
import type { CharacterRecord } from './types';

/**
 * The edit mode of a block the guide is about: on by itself while the guide stands at its step,
 * at the start and again whenever the guide reaches that step.
 */
export function createGuideEditMode(character: () => CharacterRecord, step: number) {
  const [editMode, setEditMode] = createSignal(currentGuideStep(character()) === step);
  createEffect(
    on(
      () => currentGuideStep(character()),
      (current) => {
        if (current === step) setEditMode(true);
      },
      { defer: true },
    ),
  );
  return [editMode, setEditMode] as const;
}
