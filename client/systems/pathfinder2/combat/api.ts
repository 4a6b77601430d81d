import { restCharacter } from '../../../sheet/api';

type Token = string | null | undefined;

export interface RestBody {
  constitution: number;
  health_limit: number;
}

/** Both values only describe what the sheet showed: the service recomputes them from the record. */
export const rest = (token: Token, provider: string, id: string | number, body: RestBody) =>
  restCharacter(token, provider, id, body);
