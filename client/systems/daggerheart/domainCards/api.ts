import { jsonRequestOptions, serviceRequest } from '../../../core/api';

type Token = string | null | undefined;
const segment = (value: string | number) => encodeURIComponent(String(value));
const characterPath = (id: string | number) => `/frontend/daggerheart/characters/${segment(id)}`;

/** The cards of the character's level and below; the service leaves out those above it. */
export function fetchCardCatalogue(token: Token, maxLevel: number) {
  return serviceRequest(
    `/frontend/daggerheart/spells.json?max_level=${segment(maxLevel)}`,
    jsonRequestOptions('GET', token),
  );
}

export function fetchCharacterCards(token: Token, id: string | number) {
  return serviceRequest(`${characterPath(id)}/spells.json`, jsonRequestOptions('GET', token));
}

export function addCard(token: Token, id: string | number, cardId: string | number) {
  return serviceRequest(
    `${characterPath(id)}/spells.json`,
    jsonRequestOptions('POST', token, { spell_id: cardId }),
  );
}

/** Either member alone: the loadout move and the note are separate changes. */
export type CardChange = { ready_to_use: boolean } | { notes: string };

export function changeCard(token: Token, id: string | number, cardId: string, change: CardChange) {
  return serviceRequest(
    `${characterPath(id)}/spells/${segment(cardId)}.json`,
    jsonRequestOptions('PATCH', token, { character_spell: change }),
  );
}

export function removeCard(token: Token, id: string | number, cardId: string) {
  return serviceRequest(
    `${characterPath(id)}/spells/${segment(cardId)}.json`,
    jsonRequestOptions('DELETE', token),
  );
}
