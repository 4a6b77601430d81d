import { describe, expect, it } from 'vitest';
import { formatRollMessage } from './rollMessages';

describe('roll message formatting', () => {
  it.each([
    [{ message: 'Ann\nd20: 17\nhit' }, 'Ann<br>d20: 17<br>hit'],
    [{ message: 'windows\r\nline' }, 'windows<br>line'],
    [{ message: '<b>Crit</b>' }, '<b>Crit</b>'],
    [{ message: '' }, ''],
    [{ text: 'no message member' }, undefined],
    [{ message: 42 }, undefined],
    ['bare text', undefined],
    [null, undefined],
  ])('%j → %j', (data, expected) => {
    expect(formatRollMessage(data)).toBe(expected);
  });
});
