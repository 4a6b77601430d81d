import { shellBridge } from './bridge';
import { httpOrigin, serviceHost } from './host';
import { osPlatform } from './platform';

export const clientVersion = '0.4.36';
export const internalErrorMessage = 'Internal server error, an error report has been sent to the developer!';

/** The parsed JSON object of a reply; a failure carries `errors_list` (or `error`). */
export interface Reply {
  readonly errors_list?: readonly string[];
  readonly error?: unknown;
  readonly status?: number;
  readonly [member: string]: unknown;
}

export interface FailureReply extends Reply {
  readonly errors_list: readonly string[];
}

export type HttpMethod = 'GET' | 'POST' | 'PATCH' | 'DELETE';

export interface RequestOptions {
  method: HttpMethod;
  headers: Record<string, string>;
  body?: string | FormData;
}

export function jsonRequestOptions(
  method: HttpMethod,
  token: string | null | undefined,
  body?: unknown,
): RequestOptions {
  const options: RequestOptions = {
    method,
    headers: { 'Content-Type': 'application/json', Authorization: `Bearer ${token ?? null}` },
  };
  if (method !== 'GET' && body !== undefined) options.body = JSON.stringify(body);
  return options;
}

/** No Content-Type of our own: the transport writes the multipart type with its boundary. */
export function multipartRequestOptions(
  method: HttpMethod,
  token: string | null | undefined,
  form: FormData,
): RequestOptions {
  return { method, headers: { Authorization: `Bearer ${token ?? null}` }, body: form };
}

export function isSuccessReply(reply: Reply): boolean {
  return !('error' in reply) && !('errors_list' in reply);
}

export function handleReply<R extends Reply>(
  reply: R,
  onSuccess: (reply: R) => void,
  onFailure?: (reply: R) => void,
) {
  if (isSuccessReply(reply)) onSuccess(reply);
  else onFailure?.(reply);
}

export function failureReply(status?: number): FailureReply {
  return status === undefined
    ? { errors_list: [internalErrorMessage] }
    : { status, errors_list: [internalErrorMessage] };
}

/** The messages of a failed reply for the user; a reply that only has `error` gets the generic one. */
export function replyErrors(reply: Reply): readonly string[] {
  const list = reply.errors_list;
  if (Array.isArray(list) && list.length > 0) return list.map(String);
  return [internalErrorMessage];
}

/** The full address of a service path: the chosen host inside the shell, the page's own origin elsewhere. */
export async function serviceAddress(path: string): Promise<string> {
  const separator = path.endsWith('.json') ? '?' : '&';
  if (!shellBridge()) return `${path}${separator}platform=web&version=${clientVersion}`;
  const [host, platform] = await Promise.all([serviceHost(), osPlatform()]);
  const query = `platform=${platform ?? 'web'}&version=${clientVersion}`;
  return `${httpOrigin(host)}${path}${separator}${query}`;
}

/** Sends one request and resolves to the reply object; it never rejects. */
export async function serviceRequest<R extends Reply = Reply>(
  path: string,
  options: RequestOptions,
): Promise<R | FailureReply> {
  try {
    const response = await fetch(await serviceAddress(path), options);
    if (response.status === 401) return failureReply(401);
    const body: unknown = await response.json();
    // Only an object can be a reply; a bare list or number from a broken proxy is not one.
    if (body === null || typeof body !== 'object' || Array.isArray(body)) return failureReply();
    return body as R;
  } catch {
    return failureReply();
  }
}

/** Downloads a file to a local object address, or yields the generic failure. */
export async function serviceDownload(path: string): Promise<string | FailureReply> {
  try {
    const address = shellBridge() ? `${httpOrigin(await serviceHost())}${path}` : path;
    const response = await fetch(address, { method: 'GET' });
    if (!response.ok) return failureReply();
    return URL.createObjectURL(await response.blob());
  } catch {
    return failureReply();
  }
}
