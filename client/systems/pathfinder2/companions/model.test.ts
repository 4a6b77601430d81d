import { describe, expect, it } from 'vitest';
import { internalErrorMessage } from '../../../core/api';
import { damageDice, maxDamageDice } from '../../../sheet/resources/attackDice';
import { creationKind, loadOutcome, readCompanion } from './model';

describe('damage dice of a companion attack', () => {
  it.each([
    ['2d6+1d4+3', ['D6', 'D6', 'D4']],
    ['d8+2', ['D8']],
    ['1d10', ['D10']],
    ['4', []],
    ['1d7', []],
    ['', []],
  ])('%j gives %j', (damage, expected) => {
    expect(damageDice(damage)).toEqual(expected);
  });

  it('stops at the cap however many dice the text asks for', () => {
    expect(damageDice('99999999d6+5d8')).toEqual(Array(maxDamageDice).fill('D6'));
  });
});

describe('kind sent on creation', () => {
  it.each([
    ['pet', '', { can_have_familiar: true, can_have_pet: true }, 'familiar'],
    ['pet', '', { can_have_pet: true }, 'pet'],
    ['pet', 'pet', { can_have_familiar: true }, 'pet'],
    ['animal', 'wolf', { can_have_animal: true }, 'wolf'],
    // An animal needs a kind: the service refuses an empty one instead of making a pet of it.
    ['animal', '', { can_have_animal: true, can_have_familiar: true }, ''],
  ] as const)('%s with %j chosen for %j is %j', (type, chosen, flags, expected) => {
    expect(creationKind(type, chosen, { id: 1, provider: 'pathfinder2', ...flags })).toBe(expected);
  });
});

describe('load reply', () => {
  it.each([
    [200, { pet: { name: 'Hoot' } }, 'pet', 'companion'],
    [404, { errors: ['Not found'], errors_list: ['Not found'] }, 'pet', 'none'],
    [200, {}, 'pet', 'failure'],
    [200, { animal: { name: 'Wolf' } }, 'pet', 'failure'],
    [200, { pet: 'Hoot' }, 'pet', 'failure'],
    [500, { errors_list: ['Internal'] }, 'animal', 'failure'],
    [undefined, { errors_list: [internalErrorMessage] }, 'animal', 'failure'],
    [404, {}, 'animal', 'failure'],
  ])('status %j with %j for %s is %s', (status, reply, member, kind) => {
    expect(loadOutcome(status, reply, member).kind).toBe(kind);
  });

  it('reports the reply messages, or the generic one when it has none', () => {
    expect(loadOutcome(500, { errors_list: ['Boom'] }, 'pet')).toEqual({ kind: 'failure', errors: ['Boom'] });
    expect(loadOutcome(200, {}, 'pet')).toEqual({ kind: 'failure', errors: [internalErrorMessage] });
  });
});

describe('reading a companion', () => {
  it('takes localised texts in the reader locale and reads odd members as absent', () => {
    const companion = readCompanion(
      {
        name: 'Rex',
        kind: 'wolf',
        avatar: 'javascript:alert(1)',
        health: '7',
        speeds: { swim: 20, fly: 'fast' },
        attacks: [
          { name: { en: 'Jaws', ru: 'Челюсти' }, damage: '1d8', damage_bonus: 2, tags: { a: 'Agile', b: 3 } },
          'broken',
        ],
        support: { en: 'Trips', es: 'Derriba' },
        selected_feats: ['a', 1],
      },
      'animal',
      'ru',
    );
    expect(companion).toMatchObject({
      name: 'Rex',
      kind: 'wolf',
      avatar: '',
      health: 0,
      speeds: { swim: 20 },
      attacks: [{ name: 'Челюсти', damage: '1d8', damageBonus: 2, tags: ['Agile'] }],
      support: 'Trips',
      selectedFeats: ['a'],
    });
  });

  it('takes the kind of a pet from its data', () => {
    expect(readCompanion({ kind: 'wolf', data: { kind: 'familiar' } }, 'pet', 'en').kind).toBe('familiar');
  });
});
