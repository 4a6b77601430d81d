import { jsonRequestOptions, serviceRequest } from '../../../core/api';

type Token = string | null | undefined;

export const fetchBeastforms = (token: Token) =>
  serviceRequest('/frontend/daggerheart/config/beastforms.json', jsonRequestOptions('GET', token));
