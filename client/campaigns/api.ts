import { jsonRequestOptions, serviceRequest } from '../core/api';

type Token = string | null | undefined;
type Id = string | number;

// Ids go into paths: encoded, so that a typed campaign id cannot reach another endpoint.
const segment = (value: Id) => encodeURIComponent(String(value));

export const fetchCampaigns = (token: Token) =>
  serviceRequest('/frontend/campaigns.json', jsonRequestOptions('GET', token));

export const createCampaign = (token: Token, campaign: { name: string; provider: string }) =>
  serviceRequest('/frontend/campaigns.json', jsonRequestOptions('POST', token, { campaign }));

export const deleteCampaign = (token: Token, id: Id) =>
  serviceRequest(`/frontend/campaigns/${segment(id)}.json`, jsonRequestOptions('DELETE', token));

export const findCampaign = (token: Token, id: Id) =>
  serviceRequest(`/frontend/campaigns/${segment(id)}/join.json`, jsonRequestOptions('GET', token));

export const fetchCampaign = (token: Token, id: Id) =>
  serviceRequest(`/frontend/campaigns/${segment(id)}.json`, jsonRequestOptions('GET', token));

export const joinCampaign = (token: Token, id: Id, characterId: Id) =>
  serviceRequest(
    `/frontend/campaigns/${segment(id)}/join.json`,
    jsonRequestOptions('POST', token, { character_id: characterId }),
  );

export const leaveCampaign = (token: Token, id: Id, membershipId: Id) =>
  serviceRequest(
    `/frontend/campaigns/${segment(id)}/join.json?character_id=${segment(membershipId)}`,
    jsonRequestOptions('DELETE', token),
  );
