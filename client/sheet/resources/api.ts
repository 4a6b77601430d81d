import { jsonRequestOptions, serviceRequest } from '../../core/api';

type Token = string | null | undefined;
const segment = (value: string | number) => encodeURIComponent(String(value));

export interface CustomResource {
  id: string | number | null;
  name: string;
  description: string;
  max_value: number;
  /** 0: back to 0 at a rest; 1: back to the maximum. */
  reset_direction: number;
  resets: Record<string, number>;
}

export interface ResourceCounter {
  id: string | number;
  custom_resources_name: string;
  value: number;
  custom_resources_max_value: number;
}

/** "dnd" serves both D&D editions' tags. */
export const tagSystem = (provider: string) =>
  provider === 'dnd5' || provider === 'dnd2024' ? 'dnd' : provider;

export const fetchTagText = (token: Token, provider: string, key: string) =>
  serviceRequest(
    `/frontend/${segment(tagSystem(provider))}/tags/weapon/${segment(key)}.json`,
    jsonRequestOptions('GET', token),
  );

const resourcesPath = (characterId: string | number) =>
  `/frontend/characters/${segment(characterId)}/custom_resources`;

export const listCustomResources = (token: Token, characterId: string | number) =>
  serviceRequest(`${resourcesPath(characterId)}.json`, jsonRequestOptions('GET', token));

export const createCustomResource = (token: Token, characterId: string | number, resource: CustomResource) =>
  serviceRequest(`${resourcesPath(characterId)}.json`, jsonRequestOptions('POST', token, { resource }));

export const changeCustomResource = (
  token: Token,
  characterId: string | number,
  resource: CustomResource & { id: string | number },
) =>
  serviceRequest(
    `${resourcesPath(characterId)}/${segment(resource.id)}.json`,
    jsonRequestOptions('PATCH', token, { resource }),
  );

export const removeCustomResource = (token: Token, characterId: string | number, id: string | number) =>
  serviceRequest(`${resourcesPath(characterId)}/${segment(id)}.json`, jsonRequestOptions('DELETE', token));

export const changeCounter = (
  token: Token,
  characterId: string | number,
  id: string | number,
  value: number,
) =>
  serviceRequest(
    `/frontend/characters/${segment(characterId)}/resources/${segment(id)}.json`,
    jsonRequestOptions('PATCH', token, { resource: { value } }),
  );

const isObject = (value: unknown): value is Record<string, unknown> =>
  value !== null && typeof value === 'object' && !Array.isArray(value);
const isId = (value: unknown): value is string | number =>
  typeof value === 'string' || typeof value === 'number';

export function readCustomResource(value: unknown): CustomResource | undefined {
  if (!isObject(value) || !isId(value.id)) return undefined;
  const resets: Record<string, number> = {};
  if (isObject(value.resets)) {
    for (const [rest, count] of Object.entries(value.resets))
      if (typeof count === 'number') resets[rest] = count;
  }
  return {
    id: value.id,
    name: typeof value.name === 'string' ? value.name : '',
    description: typeof value.description === 'string' ? value.description : '',
    max_value: typeof value.max_value === 'number' ? value.max_value : 0,
    reset_direction: value.reset_direction === 1 ? 1 : 0,
    resets,
  };
}

export function readCounters(value: unknown): ResourceCounter[] {
  if (!Array.isArray(value)) return [];
  return value.filter(
    (entry): entry is ResourceCounter =>
      isObject(entry) &&
      isId(entry.id) &&
      typeof entry.value === 'number' &&
      typeof entry.custom_resources_max_value === 'number',
  );
}
