import { jsonRequestOptions, serviceRequest } from '../../../core/api';
import { restCharacter } from '../../../sheet/api';

type Token = string | null | undefined;
const segment = (value: string | number) => encodeURIComponent(String(value));

/** Both editions' hit points live under the dnd5 address. */
export function changeHealth(token: Token, id: string | number, value: number) {
  return serviceRequest(
    `/frontend/dnd5/characters/${segment(id)}/health.json`,
    jsonRequestOptions('POST', token, { value, only: 'health,death_saving_throws' }),
  );
}

export interface RestBody {
  value: 'short_rest' | 'long_rest';
  options: { d6: number; d8: number; d10: number; d12: number };
  make_rolls: boolean;
}

export const rest = (token: Token, provider: string, id: string | number, body: RestBody) =>
  restCharacter(token, provider, id, body);
