import { isSuccessReply, type Reply, replyErrors } from '../core/api';
import { useSession } from '../core/session';
import { useNotices } from '../ui/Notices';
import { updateCharacter } from './api';
import type { CharacterRecord } from './types';

export interface UpdateOptions {
  /** Head-only: the service stores the fields as sent and recomputes nothing. */
  onlyHead?: boolean;
  /** Failures the user should learn about: their messages become alerts. */
  alert?: boolean;
}

/**
 * Sends one Character update for the shown character. Resolves to the reply when it succeeded,
 * else to undefined (after the alerts, when asked for).
 */
export function useCharacterUpdate(character: () => CharacterRecord) {
  const { state } = useSession();
  const { renderAlerts } = useNotices();
  return async (fields: Record<string, unknown>, options: UpdateOptions = {}): Promise<Reply | undefined> => {
    const current = character();
    const reply = await updateCharacter(state.accessToken, current.provider, current.id, {
      character: fields,
      only_head: options.onlyHead ?? false,
    });
    if (isSuccessReply(reply)) return reply;
    if (options.alert) renderAlerts(replyErrors(reply));
    return undefined;
  };
}

/** The recomputed record of a Full update's reply. */
export function replyCharacter(reply: Reply | undefined): Record<string, unknown> | undefined {
  const record = reply?.character;
  return typeof record === 'object' && record !== null && !Array.isArray(record)
    ? (record as Record<string, unknown>)
    : undefined;
}
