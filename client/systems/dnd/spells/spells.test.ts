import { describe, expect, it } from 'vitest';
import { attackDice, attributeText, cantripDice, componentsText, scaledDescription } from './attributes';
import {
  catalogueMaxLevel,
  changedSlots,
  classChoices,
  type KnownSpell,
  knownSpellsOf,
  learnedIds,
  preparingAllowed,
  shownCatalogue,
  shownKnownSpells,
} from './model';

const spell = (overrides: Partial<KnownSpell>): KnownSpell => ({
  id: 1,
  catalogueId: 10,
  slug: 'bless',
  name: 'Bless',
  level: 1,
  ready: true,
  preparedBy: 'cleric',
  notes: '',
  spellAbility: null,
  granted: false,
  ...overrides,
});

describe('known spells shown', () => {
  const spells = [
    spell({ id: 1, slug: 'bless', ready: true, preparedBy: 'cleric' }),
    spell({ id: 2, slug: 'guidance', ready: false, preparedBy: 'cleric' }),
    spell({ id: 3, slug: 'light', ready: false, preparedBy: 'wizard' }),
    spell({ id: 4, slug: 'shield', ready: false, preparedBy: 'wizard' }),
  ];
  const granted = [spell({ id: 9, slug: 'misty_step', granted: true, preparedBy: null })];
  const view = { spells, granted, grantedSlugs: ['shield'], onlyPrepared: true };
  const ids = (list: KnownSpell[]) => list.map((entry) => entry.id);

  it.each([
    ['one class, only prepared', { active: 'cleric', onlyPrepared: true }, [1]],
    ['one class, all but granted slugs', { active: 'wizard', onlyPrepared: false }, [3]],
    ['granted spells alone', { active: 'static', onlyPrepared: true }, [9]],
    ['no class: every class, then granted', { active: null, onlyPrepared: false }, [1, 2, 3, 9]],
  ])('%s', (_, options, expected) => {
    expect(ids(shownKnownSpells({ ...view, ...options }))).toEqual(expected);
  });

  it('counts granted spells as learned', () => {
    expect(learnedIds({ spells: spells.slice(0, 1), granted })).toEqual([10, 10]);
  });
});

describe('spell records', () => {
  it('reads dnd5 records by spell_id and dnd2024 records by feat_id with the catalogue spell', () => {
    const [five] = knownSpellsOf([{ id: 7, spell_id: 70, slug: 'x', name: 'X', level: 2 }], 'dnd5');
    expect(five).toMatchObject({ id: 7, catalogueId: 70, level: 2, granted: false });
    const [twenty] = knownSpellsOf(
      [
        {
          id: 8,
          feat_id: 80,
          slug: 'y',
          spell: { title: 'Fire Bolt', level: 0, damage_up: true, effects: ['damage,fire,1d10'] },
        },
      ],
      'dnd2024',
    );
    expect(twenty).toMatchObject({ catalogueId: 80, name: 'Fire Bolt', level: 0 });
    expect(twenty?.details?.damageUp).toBe(true);
  });

  it('keeps catalogue spells up to the available level, and of the class when asked', () => {
    const catalogue = [
      { id: 1, name: 'A', level: 0, classes: ['wizard'] },
      { id: 2, name: 'B', level: 3, classes: ['wizard'] },
      { id: 3, name: 'C', level: 1, classes: ['cleric'] },
    ];
    expect(shownCatalogue(catalogue, 2, 'wizard', true).map((entry) => entry.id)).toEqual([1]);
    expect(shownCatalogue(catalogue, 2, 'wizard', false).map((entry) => entry.id)).toEqual([1, 3]);
  });

  it('offers static spells as a filter choice outside learning mode only', () => {
    expect(classChoices(['wizard'], true, false)).toEqual(['wizard', 'static']);
    expect(classChoices(['wizard'], true, true)).toEqual(['wizard']);
    expect(preparingAllowed('dnd5', 'bard')).toBe(false);
    expect(preparingAllowed('dnd2024', 'bard')).toBe(true);
    expect(preparingAllowed('dnd2024', 'static')).toBe(false);
  });

  it('asks the catalogue for the highest slot level, or 3 without slots', () => {
    expect(catalogueMaxLevel({})).toBe(3);
    expect(catalogueMaxLevel({ '1': 4, '5': 1, '2': 3 })).toBe(5);
    // A warlock's pact slots and Mystic Arcanum are not among `spells_slots`.
    expect(catalogueMaxLevel({}, 7)).toBe(7);
    expect(catalogueMaxLevel({ '1': 4 }, 5)).toBe(5);
  });

  it('spends and frees slots in the whole object', () => {
    expect(changedSlots({ '2': 1 }, 1, true)).toEqual({ '2': 1, '1': 1 });
    expect(changedSlots({ '1': 2 }, 1, true)).toEqual({ '1': 3 });
    expect(changedSlots({ '1': 2 }, 1, false)).toEqual({ '1': 1 });
  });
});

describe('spell attributes', () => {
  it.each([
    [1, '1d'],
    [4, '1d'],
    [5, '2d'],
    [11, '3d'],
    [16, '3d'],
    [17, '4d'],
  ])('cantrip dice at level %i are %s', (level, dice) => {
    expect(cantripDice(level)).toBe(dice);
  });

  it('scales a cantrip description once and explains it', () => {
    const text = scaledDescription('<p>1d10 fire, then 1d4</p>', 11, true);
    expect(text).toBe(
      '<p>3d10 fire, then 1d4</p><p>The damage increases by 1 dice when you reach levels 5, 11 and 17.</p>',
    );
    expect(scaledDescription('<p>1d10</p>', 11, false)).toBe('<p>1d10</p>');
  });

  it('turns the first damage effect into damage dice', () => {
    expect(attackDice(['heal', 'damage,fire,1d10'], 11, true)).toEqual(['D10', 'D10', 'D10']);
    expect(attackDice(['damage,cold,2d6'], 1, false)).toEqual(['D6', 'D6']);
    expect(attackDice(['buff'], 1, false)).toBeUndefined();
  });

  it('prints codes by name and amounts with their unit', () => {
    const units = { ft: 'ft', mile: 'mil' };
    expect(attributeText('self', { self: 'Self' }, units)).toBe('Self');
    expect(attributeText('60,ft', {}, units)).toBe('60ft');
    expect(attributeText('1,mile', {}, units)).toBe('1mil');
    expect(componentsText('v,s,m')).toBe('V/S/M');
  });
});
