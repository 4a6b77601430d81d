import {
  failureReply,
  jsonRequestOptions,
  multipartRequestOptions,
  type Reply,
  type RequestOptions,
  replyErrors,
  serviceAddress,
  serviceRequest,
} from '../../core/api';
import { isObject } from '../record';

type Token = string | null | undefined;

// Ids, providers and segments go into paths: encoded, so a value from a record cannot reach another endpoint.
const segmentOf = (value: string | number) => encodeURIComponent(String(value));

/**
 * Where a character's companion lives. The calls below know nothing of one system: a sheet
 * names its provider, its segment ("companions", "animals") and the member its replies use.
 */
export interface CompanionAddress {
  provider: string;
  characterId: string | number;
  segment: string;
}

const companionPath = (address: CompanionAddress, resource = address.segment) =>
  `/frontend/${segmentOf(address.provider)}/characters/${segmentOf(address.characterId)}/${segmentOf(resource)}.json`;

export interface StatusReply {
  /** The HTTP status; absent when no answer arrived. */
  status?: number;
  reply: Reply;
}

// The load has to tell "no companion yet" (a 404) from a failure, which the plain request hides.
async function requestWithStatus(path: string, options: RequestOptions): Promise<StatusReply> {
  try {
    const response = await fetch(await serviceAddress(path), options);
    if (response.status === 401) return { status: 401, reply: failureReply(401) };
    const body: unknown = await response.json();
    return { status: response.status, reply: isObject(body) ? body : failureReply() };
  } catch {
    return { reply: failureReply() };
  }
}

export function loadCompanion(token: Token, address: CompanionAddress) {
  return requestWithStatus(companionPath(address), jsonRequestOptions('GET', token));
}

export function createCompanion(
  token: Token,
  address: CompanionAddress,
  body: Readonly<Record<string, unknown>>,
) {
  return serviceRequest(companionPath(address), jsonRequestOptions('POST', token, body));
}

/** A JSON change (`{<member>: …}`), or a multipart form when it carries a picture. */
export function changeCompanion(
  token: Token,
  address: CompanionAddress,
  payload: Readonly<Record<string, unknown>> | FormData,
) {
  return serviceRequest(
    companionPath(address),
    payload instanceof FormData
      ? multipartRequestOptions('PATCH', token, payload)
      : jsonRequestOptions('PATCH', token, payload),
  );
}

export function deleteCompanion(token: Token, address: CompanionAddress) {
  return serviceRequest(companionPath(address), jsonRequestOptions('DELETE', token));
}

export type LoadOutcome =
  | { kind: 'companion'; record: Record<string, unknown> }
  | { kind: 'none' }
  | { kind: 'failure'; errors: readonly string[] };

const listsSomething = (value: unknown) => Array.isArray(value) && value.length > 0;

/**
 * What a load reply means. Only an object under the member is a companion; the service says
 * "none yet" with a 404 that lists errors. Anything else (a network failure, a server error, a
 * refusal, a reply without either) is a failure to report, never an empty companion and never
 * a reason to offer creating one.
 */
export function loadOutcome(status: number | undefined, reply: Reply, member: string): LoadOutcome {
  const record = reply[member];
  if (isObject(record)) return { kind: 'companion', record };
  if (status === 404 && (listsSomething(reply.errors) || listsSomething(reply.errors_list))) {
    return { kind: 'none' };
  }
  return { kind: 'failure', errors: replyErrors(reply) };
}
