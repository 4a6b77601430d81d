import { type Accessor, createEffect, createSignal, on, onCleanup, type Setter } from 'solid-js';
import { isSuccessReply, type Reply, replyErrors } from '../../../core/api';
import { loadOutcome } from '../../../sheet/companion/api';
import { isObject } from '../../../sheet/record';
import { companionAddress, companionMember, loadCompanion } from './api';

type RawRecord = Record<string, unknown>;
type Token = string | null | undefined;

/** undefined while loading or after a failed load, null when the character has none yet. */
export type CompanionState = RawRecord | null | undefined;

interface Shared {
  record: Accessor<CompanionState>;
  setRecord: Setter<CompanionState>;
  users: number;
  /** Every read starts a new one; replies of an older read are dropped. */
  reads: number;
}

// The companion block and the companion bonuses block stand on one tab and show one companion:
// they share its record, read once when the first of them opens for a character.
const shared = new Map<string, Shared>();

function acquire(characterId: string): { entry: Shared; fresh: boolean } {
  const existing = shared.get(characterId);
  if (existing) {
    existing.users += 1;
    return { entry: existing, fresh: false };
  }
  const [record, setRecord] = createSignal<CompanionState>(undefined);
  const entry: Shared = { record, setRecord, users: 1, reads: 0 };
  shared.set(characterId, entry);
  return { entry, fresh: true };
}

function release(characterId: string, entry: Shared) {
  entry.users -= 1;
  if (entry.users > 0) return;
  entry.reads += 1;
  if (shared.get(characterId) === entry) shared.delete(characterId);
}

/** The reply's companion, or nothing when it has none (a refusal or a malformed reply). */
export function replyCompanion(reply: Reply): RawRecord | undefined {
  const value = reply[companionMember];
  return isSuccessReply(reply) && isObject(value) ? value : undefined;
}

export interface CompanionHandle {
  record: Accessor<CompanionState>;
  /**
   * Reads the companion again. A first read clears what is shown; a later one keeps the shown
   * companion when it fails.
   */
  read: (first?: boolean) => Promise<void>;
  /**
   * Sends a change and shows the companion of its reply. Resolves to false (after the alerts)
   * when the service refused, keeping the companion shown; a reply that arrives once another
   * character is shown changes nothing.
   */
  change: (send: () => Promise<Reply>) => Promise<boolean>;
}

export function useSharedCompanion(
  characterId: () => string | number,
  token: () => Token,
  alert: (messages: readonly string[]) => void,
): CompanionHandle {
  const [entry, setEntry] = createSignal<Shared>();

  const read = async (first = false) => {
    const current = entry();
    if (!current) return;
    current.reads += 1;
    const own = current.reads;
    if (first) current.setRecord(undefined);
    const loaded = await loadCompanion(token(), companionAddress(characterId()));
    if (own !== current.reads) return;
    const outcome = loadOutcome(loaded.status, loaded.reply, companionMember);
    if (outcome.kind === 'failure') alert(outcome.errors);
    else current.setRecord(outcome.kind === 'companion' ? outcome.record : null);
  };

  createEffect(
    on(
      () => String(characterId()),
      (id) => {
        const { entry: acquired, fresh } = acquire(id);
        setEntry(acquired);
        if (fresh) void read(true);
        onCleanup(() => release(id, acquired));
      },
    ),
  );

  return {
    record: () => entry()?.record(),
    read,
    change: async (send) => {
      const target = entry();
      const reply = await send();
      if (!target || target !== entry()) return false;
      const changed = replyCompanion(reply);
      if (!changed) {
        alert(replyErrors(reply));
        return false;
      }
      target.setRecord(changed);
      return true;
    },
  };
}
