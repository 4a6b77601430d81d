import type { Reply } from '../../core/api';
import { isSuccessReply, replyErrors } from '../../core/api';
import type { Homebrew } from '../../systems/homebrew';
import { asCharacter, type CharacterRecord } from '../character';
import type { Provider } from '../providers';

export interface CreationFormProps {
  provider: Provider;
  /** Undefined until the homebrew list has arrived (or when it failed). */
  homebrew: Homebrew | undefined;
  /** Back to the list; the chosen system stays chosen. */
  onBack: () => void;
  onCreated: (character: CharacterRecord) => void;
}

/**
 * The body member of a form record: every member still unset is left out, while members
 * deliberately set to null or to an empty string are sent as they are.
 */
export function withoutUnset(record: Readonly<Record<string, unknown>>): Record<string, unknown> {
  const body: Record<string, unknown> = {};
  for (const [key, value] of Object.entries(record)) if (value !== undefined) body[key] = value;
  return body;
}

/** Applies a creation or import reply: the new character on success, the service's messages otherwise. */
export function applyCreationReply(
  reply: Reply,
  onCreated: (character: CharacterRecord) => void,
  renderAlerts: (messages: readonly string[]) => void,
): void {
  const character = isSuccessReply(reply) ? asCharacter(reply.character) : undefined;
  if (character) onCreated(character);
  else renderAlerts(replyErrors(reply));
}
