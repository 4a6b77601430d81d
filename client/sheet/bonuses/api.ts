import { jsonRequestOptions, serviceRequest } from '../../core/api';

type Token = string | null | undefined;

/** Nested values: a target → number (or variable key, or formula entry), groups one level deeper. */
export type BonusValues = { readonly [target: string]: unknown };

export interface BonusRecord {
  id: string | number;
  comment: string;
  enabled: boolean;
  value: BonusValues;
  dynamic_value?: BonusValues | null;
}

/** Whose bonuses: a character, or a Daggerheart companion under its owner's provider. */
export interface BonusOwner {
  provider: string;
  id: string | number;
}

const segment = (value: string | number) => encodeURIComponent(String(value));
const base = (owner: BonusOwner) =>
  `/frontend/${segment(owner.provider)}/characters/${segment(owner.id)}/bonuses`;

export const listBonuses = (token: Token, owner: BonusOwner) =>
  serviceRequest(`${base(owner)}.json`, jsonRequestOptions('GET', token));

export const createBonus = (
  token: Token,
  owner: BonusOwner,
  bonus: { comment: string; value: BonusValues; dynamic_value?: BonusValues },
) => serviceRequest(`${base(owner)}.json`, jsonRequestOptions('POST', token, { bonus }));

export const toggleBonus = (token: Token, owner: BonusOwner, id: string | number, enabled: boolean) =>
  serviceRequest(
    `${base(owner)}/${segment(id)}.json`,
    jsonRequestOptions('PATCH', token, { bonus: { enabled } }),
  );

export const removeBonus = (token: Token, owner: BonusOwner, id: string | number) =>
  serviceRequest(`${base(owner)}/${segment(id)}.json`, jsonRequestOptions('DELETE', token));

const isObject = (value: unknown): value is Record<string, unknown> =>
  value !== null && typeof value === 'object' && !Array.isArray(value);

export function isBonus(value: unknown): value is BonusRecord {
  return (
    isObject(value) &&
    (typeof value.id === 'string' || typeof value.id === 'number') &&
    typeof value.comment === 'string' &&
    isObject(value.value)
  );
}

export function readBonuses(value: unknown): BonusRecord[] {
  return Array.isArray(value) ? value.filter(isBonus) : [];
}
