/** The character's guide step, or null when no guide runs (a missing or odd value counts as none). */
export function currentGuideStep(character: Readonly<Record<string, unknown>>): number | null {
  const step = character.guide_step;
  return typeof step === 'number' && Number.isInteger(step) ? step : null;
}
