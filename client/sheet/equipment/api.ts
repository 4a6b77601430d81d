import { jsonRequestOptions, type Reply, serviceRequest } from '../../core/api';
import type { CatalogueItem, CharacterCampaign, ItemRecord, ItemStates } from './types';

type Token = string | null | undefined;
type Id = string | number;

/** Whose items a path names: a character on sheets, a campaign on the Campaign page. */
export type ItemScope = 'characters' | 'campaigns';

// Ids and providers go into paths: encoded, so that a value from a record cannot reach another endpoint.
const segment = (value: Id) => encodeURIComponent(String(value));

const ownerPath = (provider: string, scope: ItemScope, id: Id) =>
  `/frontend/${segment(provider)}/${scope}/${segment(id)}`;

export interface ItemsReply extends Reply {
  readonly items?: readonly ItemRecord[];
  readonly character_campaigns?: readonly CharacterCampaign[];
}

export function fetchItems(token: Token, provider: string, scope: ItemScope, id: Id) {
  return serviceRequest<ItemsReply>(
    `${ownerPath(provider, scope, id)}/items.json`,
    jsonRequestOptions('GET', token),
  );
}

export interface CatalogueReply extends Reply {
  readonly items?: readonly CatalogueItem[];
}

export function fetchCatalogue(token: Token, provider: string, homebrew = false) {
  const path = `/frontend/${segment(provider)}/items.json${homebrew ? '?homebrew=1' : ''}`;
  return serviceRequest<CatalogueReply>(path, jsonRequestOptions('GET', token));
}

export function addItem(token: Token, provider: string, scope: ItemScope, id: Id, itemId: Id) {
  return serviceRequest(
    `${ownerPath(provider, scope, id)}/items.json`,
    jsonRequestOptions('POST', token, { item_id: itemId }),
  );
}

export interface ItemChange {
  states: ItemStates;
  notes?: string;
}

export function changeItem(
  token: Token,
  provider: string,
  scope: ItemScope,
  id: Id,
  item: Id,
  change: ItemChange,
) {
  return serviceRequest(
    `${ownerPath(provider, scope, id)}/items/${segment(item)}.json`,
    jsonRequestOptions('PATCH', token, { character_item: change }),
  );
}

export function removeItem(token: Token, provider: string, scope: ItemScope, id: Id, item: Id) {
  return serviceRequest(
    `${ownerPath(provider, scope, id)}/items/${segment(item)}.json`,
    jsonRequestOptions('DELETE', token),
  );
}

export interface DescriptionReply extends Reply {
  readonly value?: string;
}

export function fetchItemDescription(token: Token, catalogueId: Id) {
  return serviceRequest<DescriptionReply>(
    `/frontend/info/items/${segment(catalogueId)}.json`,
    jsonRequestOptions('GET', token),
  );
}

export function createHomebrewItem(
  token: Token,
  provider: string,
  id: Id,
  name: string,
  description: string,
) {
  return serviceRequest(
    `${ownerPath(provider, 'characters', id)}/homebrew_items.json`,
    jsonRequestOptions('POST', token, { item: { name, description } }),
  );
}

export function consumeBonusItem(
  token: Token,
  provider: string,
  id: Id,
  bonusId: Id,
  item: Id,
  fromState: string,
) {
  return serviceRequest(
    `${ownerPath(provider, 'characters', id)}/bonuses/${segment(bonusId)}/consume.json`,
    jsonRequestOptions('POST', token, { character_item_id: item, from_state: fromState, only_head: true }),
  );
}

export interface ConsumeReply extends Reply {
  readonly result?: string;
}

export function consumeItem(token: Token, provider: string, id: Id, item: Id, fromState: string) {
  return serviceRequest<ConsumeReply>(
    `${ownerPath(provider, 'characters', id)}/items/${segment(item)}/consume.json`,
    jsonRequestOptions('POST', token, { from_state: fromState }),
  );
}

export interface SendItemBody {
  state: string;
  amount: number;
  character_id: Id;
  for_campaign: boolean;
}

export function sendItem(token: Token, provider: string, campaignId: Id, item: Id, body: SendItemBody) {
  return serviceRequest(
    `${ownerPath(provider, 'campaigns', campaignId)}/items/${segment(item)}/send_item.json`,
    jsonRequestOptions('POST', token, { character_item: body }),
  );
}

export type UpgradeBody =
  | { state: string; name: string; upgrades: Readonly<Record<string, Id>> }
  | { state: string; name: string; bonus_id: Id };

export interface UpgradeReply extends Reply {
  readonly item?: CatalogueItem;
}

export function upgradeItem(token: Token, provider: string, id: Id, item: Id, upgrade: UpgradeBody) {
  return serviceRequest<UpgradeReply>(
    `${ownerPath(provider, 'characters', id)}/items/${segment(item)}/upgrade.json`,
    jsonRequestOptions('POST', token, { upgrade }),
  );
}

export interface CharacterBonus {
  readonly id: Id;
  readonly comment: string;
}

export interface BonusesReply extends Reply {
  readonly bonuses?: readonly CharacterBonus[];
}

export function fetchBonuses(token: Token, provider: string, id: Id) {
  return serviceRequest<BonusesReply>(
    `${ownerPath(provider, 'characters', id)}/bonuses.json`,
    jsonRequestOptions('GET', token),
  );
}
