import { jsonRequestOptions, type Reply, serviceRequest } from '../core/api';

type Token = string | null | undefined;

/**
 * Sends the commands in one request. The reply holds one result per command, in the
 * order of `values`; callers read them by position.
 */
export function sendBotRequest(token: Token, characterId: string | number, values: readonly string[]) {
  return serviceRequest(
    `/frontend/bots/characters/${encodeURIComponent(String(characterId))}.json`,
    jsonRequestOptions('POST', token, { values }),
  );
}

/**
 * The `result` objects of a successful reply, by position; a position the reply left out
 * or filled with something else reads as an empty object, so one odd entry cannot shift
 * the others onto the wrong sections.
 */
export function botResults(reply: Reply, count: number): Record<string, unknown>[] {
  const list = Array.isArray(reply.result) ? (reply.result as unknown[]) : [];
  return Array.from({ length: count }, (_, index) => {
    const entry = list[index];
    const result =
      typeof entry === 'object' && entry !== null ? (entry as { result?: unknown }).result : undefined;
    return typeof result === 'object' && result !== null && !Array.isArray(result)
      ? (result as Record<string, unknown>)
      : {};
  });
}

/**
 * The messages of the commands the service refused one by one (a key the character's record
 * lacks), in order. Those positions hold `errors_list` instead of `result`; the others rolled.
 */
export function botEntryErrors(reply: Reply): string[] {
  const list = Array.isArray(reply.result) ? (reply.result as unknown[]) : [];
  return list.flatMap((entry) => {
    const errors =
      typeof entry === 'object' && entry !== null
        ? (entry as { errors_list?: unknown }).errors_list
        : undefined;
    return Array.isArray(errors) ? errors.map(String) : [];
  });
}
