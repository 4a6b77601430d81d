import { describe, expect, it } from 'vitest';
import {
  boxCount,
  type Leveling,
  levelUpRefused,
  mayPress,
  pressBox,
  readLeveling,
  realisedUpgrades,
  saveFields,
  usedSlots,
} from './model';

const leveling = (changes: Partial<Leveling> = {}): Leveling => ({
  traits: {},
  selected_traits: {},
  health: 0,
  stress: 0,
  experience: 0,
  domain_cards: 0,
  evasion: 0,
  proficiency: 0,
  subclass: 0,
  multiclass: 0,
  ...changes,
});

describe('slot arithmetic', () => {
  it('counts trait boxes of every tier, two slots for proficiency and a class, none for chosen traits', () => {
    expect(
      usedSlots(
        leveling({
          traits: { '2': 2, '3': 1 },
          selected_traits: { '2': ['agi', 'str', 'fin', 'ins'] },
          health: 1,
          evasion: 1,
          proficiency: 1,
          multiclass: 1,
          subclass: 1,
        }),
      ),
    ).toBe(2 + 1 + 1 + 1 + 2 + 2 + 1);
  });

  it('reads odd records as empty counts', () => {
    expect(readLeveling('nope')).toBeUndefined();
    expect(
      readLeveling({ health: 'two', stress: -3, traits: { '2': 1.7, '3': 'x' }, selected_traits: [] }),
    ).toEqual(leveling({ traits: { '2': 1 } }));
  });

  it.each([
    // tier, option, marked multiclass, marked subclass, boxes
    [2, 'traits', 0, 0, 3],
    [2, 'health', 0, 0, 2],
    [2, 'stress', 0, 0, 2],
    [2, 'experience', 0, 0, 1],
    [2, 'domain_cards', 0, 0, 1],
    [2, 'evasion', 0, 0, 1],
    [2, 'proficiency', 0, 0, 0],
    [3, 'health', 0, 0, 4],
    [3, 'proficiency', 0, 0, 1],
    [3, 'subclass', 0, 0, 1],
    [3, 'subclass', 1, 0, 0],
    [3, 'multiclass', 0, 1, 0],
    [4, 'evasion', 0, 0, 3],
    [4, 'subclass', 1, 0, 1],
    [4, 'multiclass', 0, 2, 0],
  ] as const)(
    'tier %i: %s shows its boxes (multiclass %i, subclass %i) → %i',
    (tier, option, multiclass, subclass, boxes) => {
      expect(boxCount(option, tier, leveling({ multiclass, subclass }))).toBe(boxes);
    },
  );

  it('adds up the upgrades above each foundation rank', () => {
    expect(realisedUpgrades({ stalwart: 1, call_of_the_brave: 3, school_of_war: 2 })).toBe(3);
  });
});

describe('box presses', () => {
  it('ticks up to the pressed box, and a press on the last ticked box clears it', () => {
    const two = pressBox(leveling(), 'health', 2, 3);
    expect(two.health).toBe(2);
    expect(pressBox(two, 'health', 2, 3).health).toBe(1);
    expect(pressBox(two, 'health', 1, 3).health).toBe(1);
    // Trait boxes are the current tier's; earlier tiers keep theirs.
    const traits = pressBox(leveling({ traits: { '2': 3 } }), 'traits', 1, 3);
    expect(traits.traits).toEqual({ '2': 3, '3': 1 });
  });

  it('keeps a realised subclass upgrade and a taken class, but lets an unsaved one go', () => {
    const realised = { savedSubclass: 1, upgrades: 1, classCount: 2 };
    const marked = leveling({ subclass: 1, multiclass: 1, proficiency: 1 });
    expect(mayPress(marked, 'subclass', 1, 4, realised)).toBe(false);
    expect(mayPress(marked, 'multiclass', 1, 4, realised)).toBe(false);
    expect(mayPress(marked, 'proficiency', 1, 4, realised)).toBe(true);
    // Ticking further boxes is never refused.
    expect(mayPress(marked, 'multiclass', 2, 4, realised)).toBe(true);
    const pending = { savedSubclass: 1, upgrades: 0, classCount: 1 };
    expect(mayPress(marked, 'subclass', 1, 4, pending)).toBe(true);
    expect(mayPress(marked, 'multiclass', 1, 4, pending)).toBe(true);
  });
});

describe('level up', () => {
  it.each([
    [4, 5, true],
    [4, 6, false],
    [7, 11, true],
    [7, 12, false],
    [5, 0, false],
    [3, 0, false],
  ])('level %i with %i slots used: refused %s', (level, used, refused) => {
    expect(levelUpRefused(level, leveling({ health: used }))).toBe(refused);
  });
});

describe('the Save body', () => {
  const base = {
    classes: { guardian: 5 },
    subclasses: { guardian: 'stalwart' },
    mastery: { stalwart: 1 },
    domains: {},
  };

  it('carries the new class, its subclass at foundation rank and its domain once the box is saved', () => {
    const saved = leveling({ multiclass: 1 });
    const fields = saveFields({
      ...base,
      edited: saved,
      saved,
      domains: { wizard: 'codex' },
      multiclass: { klass: 'wizard', subclass: 'school_of_war' },
    });
    expect(fields).toEqual({
      leveling: saved,
      classes: { guardian: 5, wizard: 1 },
      subclasses: { guardian: 'stalwart', wizard: 'school_of_war' },
      subclasses_mastery: { stalwart: 1, school_of_war: 1 },
      domains: { wizard: 'codex' },
    });
  });

  it('sends only the boxes while the class choice is incomplete or not yet saved', () => {
    const saved = leveling({ multiclass: 1 });
    const choice = { klass: 'wizard', subclass: 'school_of_war' };
    expect(Object.keys(saveFields({ ...base, edited: saved, saved, multiclass: choice }))).toEqual([
      'leveling',
    ]);
    expect(
      Object.keys(
        saveFields({
          ...base,
          edited: saved,
          saved,
          domains: { wizard: 'codex' },
          multiclass: { klass: 'wizard' },
        }),
      ),
    ).toEqual(['leveling']);
    // Ticked but not saved: the class waits for the saved box.
    expect(
      Object.keys(
        saveFields({
          ...base,
          edited: saved,
          saved: leveling(),
          domains: { wizard: 'codex' },
          multiclass: choice,
        }),
      ),
    ).toEqual(['leveling']);
  });

  it('raises the chosen class subclass a rank, on top of a new class in the same save', () => {
    const saved = leveling({ subclass: 1, multiclass: 1 });
    expect(saveFields({ ...base, edited: saved, saved, upgrade: 'guardian' }).subclasses_mastery).toEqual({
      stalwart: 2,
    });
    expect(
      saveFields({
        ...base,
        edited: saved,
        saved,
        domains: { wizard: 'codex' },
        multiclass: { klass: 'wizard', subclass: 'school_of_war' },
        upgrade: 'guardian',
      }).subclasses_mastery,
    ).toEqual({ stalwart: 2, school_of_war: 1 });
    // Already applied: nothing more to raise.
    expect(
      saveFields({ ...base, mastery: { stalwart: 2 }, edited: saved, saved, upgrade: 'guardian' })
        .subclasses_mastery,
    ).toBeUndefined();
  });

  it('keeps a homebrew subclass called "__proto__" a plain entry', () => {
    const saved = leveling({ subclass: 1 });
    const mastery = saveFields({
      ...base,
      subclasses: { guardian: '__proto__' },
      mastery: {},
      edited: saved,
      saved,
      upgrade: 'guardian',
    }).subclasses_mastery as Record<string, number>;
    expect(Object.hasOwn(mastery, '__proto__')).toBe(true);
    expect(JSON.parse(JSON.stringify(mastery))).toEqual(JSON.parse('{"__proto__":2}'));
  });
});
