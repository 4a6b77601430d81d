import { createMemo } from 'solid-js';
import type { CharacterRecord } from './types';

/**
 * The shown character's id as a value that changes only when another character is shown: every
 * merge or reload brings a new record object, which must not count as a new character.
 */
export function createCharacterId(props: { character: CharacterRecord }) {
  return createMemo(() => String(props.character.id));
}
