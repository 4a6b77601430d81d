import { describe, expect, it } from 'vitest';
import { botEntryErrors, botResults } from './api';

describe('bot replies', () => {
  // A position the service refused alone keeps its place, so the others still land right.
  it('reads results by position and the refusals of single commands in order', () => {
    const reply = {
      result: [
        { errors_list: ['/check attr luck: This character has nothing called luck to roll'] },
        { result: { total: 7 } },
        'odd',
        { errors_list: ['/check save charm: no charm'] },
      ],
    };
    expect(botResults(reply, 3)).toEqual([{}, { total: 7 }, {}]);
    expect(botEntryErrors(reply)).toEqual([
      '/check attr luck: This character has nothing called luck to roll',
      '/check save charm: no charm',
    ]);
    expect(botEntryErrors({ errors_list: ['refused'] })).toEqual([]);
  });
});
