/**
 * Export files written by hand or by older tools often end a list or an object with a comma,
 * which JSON does not allow: such commas are dropped before parsing.
 */
export function withoutTrailingCommas(text: string): string {
  return text.replace(/,(?=[ \t\r\n]*[}\]])/g, '');
}

export type ParsedExport = { ok: true; data: unknown } | { ok: false; message: string };

export function parseExport(text: string): ParsedExport {
  try {
    return { ok: true, data: JSON.parse(withoutTrailingCommas(text)) };
  } catch (error) {
    return { ok: false, message: error instanceof Error ? error.message : String(error) };
  }
}
