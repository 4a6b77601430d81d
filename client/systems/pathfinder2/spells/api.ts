import { jsonRequestOptions, serviceRequest } from '../../../core/api';
import type { SpellBook } from './model';

type Token = string | null | undefined;
const provider = 'pathfinder2';
const segment = (value: string | number) => encodeURIComponent(String(value));
const characterPath = (id: string | number) => `/frontend/${provider}/characters/${segment(id)}`;

export function fetchSpellCatalogue(token: Token, maxLevel: number) {
  return serviceRequest(
    `/frontend/${provider}/spells.json?max_level=${maxLevel}`,
    jsonRequestOptions('GET', token),
  );
}

export function fetchCharacterSpells(token: Token, id: string | number) {
  return serviceRequest(`${characterPath(id)}/spells.json`, jsonRequestOptions('GET', token));
}

export function learnSpell(
  token: Token,
  id: string | number,
  body: { spell_id: string; spell: { level: number; kind: SpellBook; prepared_by: string | null } },
) {
  return serviceRequest(`${characterPath(id)}/spells.json`, jsonRequestOptions('POST', token, body));
}

/** The members of a character spell that may change; the reply's record replaces the local one. */
export interface SpellChange {
  ready_to_use?: boolean;
  selected_count?: number;
  used_count?: number;
  level?: number;
  signature?: boolean;
}

export function changeSpell(token: Token, id: string | number, recordId: string, spell: SpellChange) {
  return serviceRequest(
    `${characterPath(id)}/spells/${segment(recordId)}.json`,
    jsonRequestOptions('PATCH', token, { spell }),
  );
}

export function forgetSpell(token: Token, id: string | number, recordId: string) {
  return serviceRequest(
    `${characterPath(id)}/spells/${segment(recordId)}.json`,
    jsonRequestOptions('DELETE', token),
  );
}
