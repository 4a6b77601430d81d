import { jsonRequestOptions, type Reply, serviceRequest } from '../core/api';

type Token = string | null | undefined;

// Ids and providers go into paths: encoded, so that a typed id cannot reach another endpoint.
const segment = (value: string | number) => encodeURIComponent(String(value));

export const fetchCharacters = (token: Token) =>
  serviceRequest('/frontend/characters.json', jsonRequestOptions('GET', token));

export const fetchHomebrews = (token: Token) =>
  serviceRequest('/frontend/homebrews.json', jsonRequestOptions('GET', token));

export const fetchCharacter = (token: Token, id: string | number) =>
  serviceRequest(`/frontend/characters/${segment(id)}.json`, jsonRequestOptions('GET', token));

export const deleteCharacter = (token: Token, id: string | number) =>
  serviceRequest(`/frontend/characters/${segment(id)}.json`, jsonRequestOptions('DELETE', token));

export const resetCharacter = (token: Token, id: string | number) =>
  serviceRequest(`/frontend/characters/${segment(id)}/reset.json`, jsonRequestOptions('POST', token));

export const createCharacter = (
  token: Token,
  provider: string,
  character: Readonly<Record<string, unknown>>,
) =>
  serviceRequest(
    `/frontend/${segment(provider)}/characters.json`,
    jsonRequestOptions('POST', token, { character }),
  );

export const importCharacter = (token: Token, provider: string, data: unknown) =>
  serviceRequest(
    `/frontend/${segment(provider)}/characters/import.json`,
    jsonRequestOptions('POST', token, { provider: 'beyond', data }),
  );

export type { Reply };
