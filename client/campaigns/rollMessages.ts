/**
 * The markup to show for one delivered channel message, or undefined when the message
 * carries no `message` text. Newlines become line breaks; the markup itself is sanitised
 * where it is shown.
 */
export function formatRollMessage(data: unknown): string | undefined {
  if (typeof data !== 'object' || data === null || !('message' in data)) return undefined;
  const { message } = data as { message: unknown };
  if (typeof message !== 'string') return undefined;
  return message.replace(/\r?\n/g, '<br>');
}
