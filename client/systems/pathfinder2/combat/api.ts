import { jsonRequestOptions, serviceRequest } from '../../../core/api';

type Token = string | null | undefined;
const segment = (value: string | number) => encodeURIComponent(String(value));

export interface RestBody {
  constitution: number;
  health_limit: number;
}

/** Both values only describe what the sheet showed: the service recomputes them from the record. */
export function rest(token: Token, provider: string, id: string | number, body: RestBody) {
  return serviceRequest(
    `/frontend/${segment(provider)}/characters/${segment(id)}/rest.json`,
    jsonRequestOptions('POST', token, body),
  );
}
