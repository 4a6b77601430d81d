import { isProvider, type Provider } from '../characters/providers';

/** A member of a campaign: `id` is the membership, `character_id` the character. */
export interface CampaignCharacter {
  readonly id: number | string;
  readonly character_id: number | string;
  readonly name: string;
}

/**
 * A campaign as the list and the page hold it; the page's reply adds `characters` and `own`.
 * A type rather than an interface, so it can stand where any record is accepted (the items panel).
 */
export type CampaignRecord = {
  readonly id: number | string;
  readonly name: string;
  readonly provider: Provider;
  readonly characters?: readonly CampaignCharacter[];
  readonly own?: boolean;
};

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

const isId = (value: unknown): value is number | string =>
  (typeof value === 'number' && Number.isFinite(value)) || (typeof value === 'string' && value !== '');

function asMember(value: unknown): CampaignCharacter | undefined {
  if (!isRecord(value) || !isId(value.id) || !isId(value.character_id)) return undefined;
  return {
    id: value.id,
    character_id: value.character_id,
    name: typeof value.name === 'string' ? value.name : '',
  };
}

/**
 * A campaign the screens can show: it needs an id and a known system. Members that are not
 * well formed are left out rather than failing the whole page.
 */
export function asCampaign(value: unknown): CampaignRecord | undefined {
  if (!isRecord(value) || !isId(value.id) || !isProvider(value.provider)) return undefined;
  const campaign: CampaignRecord = {
    id: value.id,
    name: typeof value.name === 'string' ? value.name : '',
    provider: value.provider,
    own: value.own === true,
  };
  if (!Array.isArray(value.characters)) return campaign;
  const characters = value.characters.flatMap((item) => {
    const member = asMember(item);
    return member ? [member] : [];
  });
  return { ...campaign, characters };
}

export function asCampaignList(value: unknown): CampaignRecord[] | undefined {
  if (!Array.isArray(value)) return undefined;
  return value.flatMap((item) => {
    const campaign = asCampaign(item);
    return campaign ? [campaign] : [];
  });
}
