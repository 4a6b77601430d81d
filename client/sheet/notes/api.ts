import { jsonRequestOptions, serviceRequest } from '../../core/api';

type Token = string | null | undefined;
export type NotesKind = 'characters' | 'campaigns';

export interface NoteRecord {
  id: string | number;
  title: string;
  value: string;
  /** The service's rendering of `value`: HTML, shown only after sanitising. */
  markdown_value: string;
}

const segment = (value: string | number) => encodeURIComponent(String(value));
const base = (kind: NotesKind, ownerId: string) => `/frontend/${kind}/${segment(ownerId)}/notes`;

export const listNotes = (token: Token, kind: NotesKind, ownerId: string) =>
  serviceRequest(`${base(kind, ownerId)}.json`, jsonRequestOptions('GET', token));

export const createNote = (
  token: Token,
  kind: NotesKind,
  ownerId: string,
  note: { title: string; value: string },
) => serviceRequest(`${base(kind, ownerId)}.json`, jsonRequestOptions('POST', token, { note }));

export const changeNote = (
  token: Token,
  kind: NotesKind,
  ownerId: string,
  note: { id: string | number; title: string; value: string },
) =>
  serviceRequest(
    `${base(kind, ownerId)}/${segment(note.id)}.json`,
    jsonRequestOptions('PATCH', token, { note }),
  );

export const removeNote = (token: Token, kind: NotesKind, ownerId: string, id: string | number) =>
  serviceRequest(`${base(kind, ownerId)}/${segment(id)}.json`, jsonRequestOptions('DELETE', token));

/** Only well-formed notes are kept: a broken entry must not take the whole block down. */
export function readNotes(value: unknown): NoteRecord[] {
  if (!Array.isArray(value)) return [];
  return value.filter(isNote);
}

export function isNote(value: unknown): value is NoteRecord {
  if (value === null || typeof value !== 'object') return false;
  const note = value as Record<string, unknown>;
  return (
    (typeof note.id === 'string' || typeof note.id === 'number') &&
    typeof note.title === 'string' &&
    typeof note.value === 'string' &&
    typeof note.markdown_value === 'string'
  );
}
