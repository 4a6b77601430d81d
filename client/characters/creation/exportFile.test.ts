import { describe, expect, it } from 'vitest';
import { parseExport, withoutTrailingCommas } from './exportFile';

describe('export file repair', () => {
  it.each([
    ['before a closing bracket', '{"a":[1,2,]}', { a: [1, 2] }],
    ['before a closing brace', '{"a":1,}', { a: 1 }],
    ['across spaces, tabs and line ends', '{"a":[1,\r\n\t ],\n}', { a: [1] }],
    ['nested', '{"a":{"b":[{"c":1,},],},}', { a: { b: [{ c: 1 }] } }],
  ])('drops a trailing comma %s', (_, text, value) => {
    expect(parseExport(text)).toEqual({ ok: true, data: value });
  });

  it('keeps commas that separate members', () => {
    expect(withoutTrailingCommas('{"a":1, "b":[1, 2]}')).toBe('{"a":1, "b":[1, 2]}');
  });

  it.each([
    ['text', 'not json at all'],
    ['an unclosed object', '{"a":'],
    ['an empty file', ''],
    ['a comma before other text', '{"a":1,,}'],
  ])('refuses %s with the parser message', (_, text) => {
    const parsed = parseExport(text);
    expect(parsed.ok).toBe(false);
    if (!parsed.ok) expect(parsed.message).not.toBe('');
  });
});
