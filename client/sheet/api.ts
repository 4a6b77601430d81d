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

export { fetchCharacter } from '../characters/api';
