/** A character as the list holds it: the service's record, of which the list reads a few members. */
export interface CharacterRecord {
  readonly id: number | string;
  readonly provider: string;
  readonly name?: string;
  readonly avatar?: string | null;
  readonly level?: number;
  readonly [member: string]: unknown;
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** A character the list can show and act on: it needs an id and a system; the rest may be missing. */
export function asCharacter(value: unknown): CharacterRecord | undefined {
  if (!isRecord(value)) return undefined;
  const { id, provider } = value;
  if ((typeof id !== 'number' && typeof id !== 'string') || id === '' || typeof provider !== 'string') {
    return undefined;
  }
  return value as CharacterRecord;
}

export function asCharacterList(value: unknown): CharacterRecord[] | undefined {
  if (!Array.isArray(value)) return undefined;
  return value.flatMap((item) => {
    const character = asCharacter(item);
    return character ? [character] : [];
  });
}

export function sameId(a: unknown, b: unknown): boolean {
  return a !== undefined && a !== null && b !== undefined && b !== null && String(a) === String(b);
}
