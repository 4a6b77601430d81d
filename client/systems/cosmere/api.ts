import { jsonRequestOptions, type Reply, serviceRequest } from '../../core/api';

type Token = string | null | undefined;
const segment = (value: string | number) => encodeURIComponent(String(value));
const base = (id: string | number) => `/frontend/cosmere/characters/${segment(id)}`;

export interface RestBody {
  value: 'short' | 'long';
  make_rolls: boolean;
  recovery_die: number;
  health_max: number;
  focus_max: number;
}

export function rest(token: Token, id: string | number, body: RestBody) {
  return serviceRequest<Reply & { character?: Record<string, unknown>; recovery?: number | null }>(
    `${base(id)}/rest.json`,
    jsonRequestOptions('POST', token, { rest: body }),
  );
}

export interface TalentNode {
  id: string;
  title: string;
  description: string;
  selected: boolean;
  feats?: TalentNode[];
}

export interface TalentTrees {
  ancestry: Record<string, TalentNode>;
  heroic: Record<string, TalentNode>;
  radiant: Record<string, TalentNode>;
  surge: Record<string, TalentNode>;
}

export function fetchTalents(token: Token, id: string | number) {
  return serviceRequest<Reply & { feats?: TalentTrees; selected_talents_count?: number }>(
    `${base(id)}/talents.json`,
    jsonRequestOptions('GET', token),
  );
}

export function takeTalent(token: Token, id: string | number, talent: string) {
  return serviceRequest(`${base(id)}/talents.json`, jsonRequestOptions('POST', token, { feat_id: talent }));
}

export function giveUpTalent(token: Token, id: string | number, talent: string) {
  return serviceRequest(`${base(id)}/talents/${segment(talent)}.json`, jsonRequestOptions('DELETE', token));
}

export function fetchItemCatalogue(token: Token) {
  return serviceRequest<Reply & { items?: unknown[] }>(
    '/frontend/cosmere/items.json',
    jsonRequestOptions('GET', token),
  );
}
