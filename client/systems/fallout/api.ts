import { jsonRequestOptions, type Reply, serviceRequest } from '../../core/api';

type Token = string | null | undefined;

export interface Perk {
  id: string;
  title: string;
  description: string;
  full_ranked: boolean;
  conditions: { required_level?: number; attrs?: Record<string, number> };
}

export interface PerksReply extends Reply {
  perks?: Perk[];
}

const path = (id: string | number) =>
  `/frontend/fallout/characters/${encodeURIComponent(String(id))}/talents.json`;

export const fetchPerks = (token: Token, id: string | number) =>
  serviceRequest<PerksReply>(path(id), jsonRequestOptions('GET', token));

export const choosePerk = (token: Token, id: string | number, talentId: string, additional: boolean) =>
  serviceRequest(path(id), jsonRequestOptions('POST', token, { talent_id: talentId, additional }));
