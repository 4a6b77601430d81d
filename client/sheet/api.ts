import { jsonRequestOptions, multipartRequestOptions, serviceRequest } from '../core/api';

type Token = string | null | undefined;

// Ids and providers go into paths: encoded, so that a value from a record cannot reach another endpoint.
const segment = (value: string | number) => encodeURIComponent(String(value));

export interface CharacterPayload {
  /** Only the members to change; nested objects go whole. */
  readonly character: Readonly<Record<string, unknown>>;
  readonly only_head?: boolean;
}

/** PATCH of one character: a JSON body, or a multipart form when it carries files. */
export function updateCharacter(
  token: Token,
  provider: string,
  id: string | number,
  payload: CharacterPayload | FormData,
) {
  const path = `/frontend/${segment(provider)}/characters/${segment(id)}.json`;
  return serviceRequest(
    path,
    payload instanceof FormData
      ? multipartRequestOptions('PATCH', token, payload)
      : jsonRequestOptions('PATCH', token, payload),
  );
}

/** The rest endpoint every system shares; each sheet sends its own body. */
export function restCharacter(token: Token, provider: string, id: string | number, body: object) {
  return serviceRequest(
    `/frontend/${segment(provider)}/characters/${segment(id)}/rest.json`,
    jsonRequestOptions('POST', token, body),
  );
}

const craftPath = (provider: string, id: string | number) =>
  `/frontend/${segment(provider)}/characters/${segment(id)}/craft.json`;

/** The craft endpoint every system shares: what the character can craft from… */
export function fetchCraft(token: Token, provider: string, id: string | number) {
  return serviceRequest(craftPath(provider, id), jsonRequestOptions('GET', token));
}

/** …and a craft, with each sheet's own body. */
export function postCraft(token: Token, provider: string, id: string | number, body: object) {
  return serviceRequest(craftPath(provider, id), jsonRequestOptions('POST', token, body));
}

export { fetchCharacter } from '../characters/api';
