import { jsonRequestOptions, serviceRequest } from '../../../core/api';

type Token = string | null | undefined;
const segment = (value: string | number) => encodeURIComponent(String(value));
const talentsPath = (provider: string, id: string | number) =>
  `/frontend/${segment(provider)}/characters/${segment(id)}/talents.json`;

export function fetchTalents(token: Token, provider: string, id: string | number) {
  return serviceRequest(talentsPath(provider, id), jsonRequestOptions('GET', token));
}

export function chooseTalent(
  token: Token,
  provider: string,
  id: string | number,
  body: { talent_id: string | number; additional: boolean },
) {
  return serviceRequest(talentsPath(provider, id), jsonRequestOptions('POST', token, body));
}
