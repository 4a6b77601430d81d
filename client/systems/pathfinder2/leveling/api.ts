import { jsonRequestOptions, serviceRequest } from '../../../core/api';
import type { FeatSlotType } from './featSlots';

type Token = string | null | undefined;
const segment = (value: string | number) => encodeURIComponent(String(value));
const characterPath = (provider: string, id: string | number) =>
  `/frontend/${segment(provider)}/characters/${segment(id)}`;

export function fetchTalents(token: Token, provider: string, id: string | number) {
  return serviceRequest(`${characterPath(provider, id)}/talents.json`, jsonRequestOptions('GET', token));
}

export function chooseFeat(
  token: Token,
  provider: string,
  id: string | number,
  feat: { id: string; type: FeatSlotType; level: number },
) {
  return serviceRequest(
    `${characterPath(provider, id)}/talents.json`,
    jsonRequestOptions('POST', token, { feat }),
  );
}

export function removeFeat(token: Token, provider: string, id: string | number, chosenId: string) {
  return serviceRequest(
    `${characterPath(provider, id)}/talents/${segment(chosenId)}.json`,
    jsonRequestOptions('DELETE', token),
  );
}
