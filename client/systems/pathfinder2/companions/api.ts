import { jsonRequestOptions, serviceRequest } from '../../../core/api';

export {
  type CompanionAddress,
  changeCompanion,
  createCompanion,
  deleteCompanion,
  loadCompanion,
  type StatusReply,
} from '../../../sheet/companion/api';

type Token = string | null | undefined;

const segmentOf = (value: string | number) => encodeURIComponent(String(value));

export function matureAnimal(token: Token, provider: string, characterId: string | number) {
  const path = `/frontend/${segmentOf(provider)}/characters/${segmentOf(characterId)}/animals/upgrade.json`;
  return serviceRequest(path, jsonRequestOptions('POST', token));
}

export function fetchPetFeats(token: Token, provider: string) {
  return serviceRequest(`/frontend/${segmentOf(provider)}/pet_feats.json`, jsonRequestOptions('GET', token));
}
