import { jsonRequestOptions, serviceRequest } from '../../../core/api';

type Token = string | null | undefined;
const segment = (value: string | number) => encodeURIComponent(String(value));
const characterPath = (provider: string, id: string | number) =>
  `/frontend/${segment(provider)}/characters/${segment(id)}`;

export function fetchSpellCatalogue(token: Token, provider: string, maxLevel: number, homebrew = false) {
  const query = `max_level=${maxLevel}${homebrew ? '&homebrew=true' : ''}`;
  return serviceRequest(
    `/frontend/${segment(provider)}/spells.json?${query}`,
    jsonRequestOptions('GET', token),
  );
}

export function fetchCharacterSpells(token: Token, provider: string, id: string | number) {
  return serviceRequest(`${characterPath(provider, id)}/spells.json`, jsonRequestOptions('GET', token));
}

export function learnSpell(
  token: Token,
  provider: string,
  id: string | number,
  body: { spell_id: string | number; target_spell_class: string | null; spell_ability: string | null },
) {
  return serviceRequest(
    `${characterPath(provider, id)}/spells.json`,
    jsonRequestOptions('POST', token, body),
  );
}

export function changeSpell(
  token: Token,
  provider: string,
  id: string | number,
  recordId: string | number,
  body: { ready_to_use: boolean } | { notes: string },
) {
  return serviceRequest(
    `${characterPath(provider, id)}/spells/${segment(recordId)}.json`,
    jsonRequestOptions('PATCH', token, body),
  );
}

/** Addressed by the catalogue spell's id: a character knows each spell once. */
export function forgetSpell(
  token: Token,
  provider: string,
  id: string | number,
  catalogueId: string | number,
) {
  return serviceRequest(
    `${characterPath(provider, id)}/spells/${segment(catalogueId)}.json`,
    jsonRequestOptions('DELETE', token),
  );
}

export function fetchSpellDescription(token: Token, provider: string, catalogueId: string | number) {
  return serviceRequest(
    `/frontend/${segment(provider)}/spells/${segment(catalogueId)}.json`,
    jsonRequestOptions('GET', token),
  );
}
