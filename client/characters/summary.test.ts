import { describe, expect, it } from 'vitest';
import { extendTable } from '../systems/homebrew';
import type { CharacterRecord } from './character';
import { type SummaryContext, summaryLines } from './summary';
import { loadTables, missingTables, type SummaryTables } from './summaryTables';

const allTables = await loadTables(['dnd5', 'dnd2024', 'pathfinder2', 'dc20', 'fallout']);

const context = (locale = 'en', extra = {}, tables: SummaryTables = allTables): SummaryContext => ({
  locale,
  levelWord: locale === 'ru' ? 'Уровень' : 'Level',
  dnd2024Species: extendTable(tables.dnd2024?.species ?? {}, extra),
  tables,
});

const character = (provider: string, members: Record<string, unknown>): CharacterRecord => ({
  id: 1,
  provider,
  name: 'Hero',
  level: 3,
  ...members,
});

describe('summary lines of a list item', () => {
  it.each([
    ['dnd5 race alone', 'dnd5', { race: 'human', classes: { fighter: 3 } }, 'Level 3 | Human', 'Fighter'],
    [
      'dnd5 subrace over race, classes joined',
      'dnd5',
      { race: 'dwarf', subrace: 'mountain_dwarf', classes: { fighter: 2, wizard: 1 } },
      'Level 3 | Mountain dwarf',
      'Fighter * Wizard',
    ],
    [
      'dnd2024 legacy over species',
      'dnd2024',
      { species: 'elf', legacy: 'drow', classes: { rogue: 3 } },
      'Level 3 | Drow',
      'Rogue',
    ],
    [
      'dnd2024 species without legacy',
      'dnd2024',
      { species: 'orc', legacy: null, classes: {} },
      'Level 3 | Orc',
      '',
    ],
    [
      'pathfinder2 subrace',
      'pathfinder2',
      { race: 'gnome', subrace: 'umbral', classes: { bard: 3 } },
      'Level 3 | Umbral gnome',
      'Bard',
    ],
    [
      'daggerheart names from the service',
      'daggerheart',
      { names: { ancestry_name: 'Clank', subclass_names: { Troubadour: 3, Stalwart: 1 } } },
      'Level 3 | Clank',
      'Troubadour * Stalwart',
    ],
    ['fallout origin', 'fallout', { origin: 'ghoul' }, 'Level 3 | Ghoul', ''],
    ['fallout without origin', 'fallout', { origin: '' }, 'Level 3', ''],
    ['cosmere shows the level alone', 'cosmere', { ancestry: 'singer' }, 'Level 3', ''],
    [
      'dc20 two ancestries',
      'dc20',
      { ancestries: ['human', 'elf'], main_class: 'commander' },
      'Level 3 | Human * Elf',
      'Commander',
    ],
    ['fate has no first line', 'fate', {}, '', ''],
    ['cthulhu7 has no first line', 'cthulhu7', {}, '', ''],
    ['a system this client does not know', 'future', { race: 'human' }, '', ''],
  ])('%s', (_, provider, members, first, second) => {
    expect(summaryLines(character(provider, members), context())).toEqual({ first, second });
  });

  it('names keys in the current locale', () => {
    const dwarf = character('dnd5', { race: 'dwarf', subrace: 'hill_dwarf', classes: { cleric: 3 } });
    expect(summaryLines(dwarf, context('ru'))).toEqual({
      first: 'Уровень 3 | Холмовой дварф',
      second: 'Жрец',
    });
  });

  it('names a homebrew species, and a homebrew entry replaces the built-in one of its key', () => {
    const brew = {
      treant: { name: { en: 'Treant' }, legacies: { oak: { name: { en: 'Oak' } } } },
      orc: { name: { en: 'Mountain orc' } },
    };
    const lines = (members: Record<string, unknown>) =>
      summaryLines(character('dnd2024', members), context('en', brew)).first;
    expect(lines({ species: 'treant' })).toBe('Level 3 | Treant');
    expect(lines({ species: 'treant', legacy: 'oak' })).toBe('Level 3 | Oak');
    expect(lines({ species: 'orc' })).toBe('Level 3 | Mountain orc');
  });

  it('shows a key the tables lack as it is, and ignores members of the wrong type', () => {
    expect(summaryLines(character('dnd5', { race: 'kender', classes: { mystic: 1 } }), context())).toEqual({
      first: 'Level 3 | kender',
      second: 'mystic',
    });
    expect(summaryLines(character('dnd5', { race: 'elf', subrace: 'sea_elf' }), context()).first).toBe(
      'Level 3 | sea_elf',
    );
    expect(
      summaryLines(character('dc20', { ancestries: 'human', main_class: 7, level: undefined }), context()),
    ).toEqual({ first: 'Level', second: '' });
    expect(summaryLines(character('daggerheart', { names: null }), context())).toEqual({
      first: 'Level 3',
      second: '',
    });
  });

  it("shows keys as they are while their system's tables are not loaded", () => {
    const withoutDnd = context('en', {}, { fallout: allTables.fallout });
    expect(
      summaryLines(
        character('dnd5', { race: 'dwarf', subrace: 'hill_dwarf', classes: { cleric: 3 } }),
        withoutDnd,
      ),
    ).toEqual({ first: 'Level 3 | hill_dwarf', second: 'cleric' });
    expect(summaryLines(character('fallout', { origin: 'ghoul' }), withoutDnd).first).toBe('Level 3 | Ghoul');
  });
});

describe('tables a list needs', () => {
  it('names each system with tables once, leaves out the loaded ones and those without tables', () => {
    expect(
      missingTables({ dnd5: allTables.dnd5 }, [
        'dnd5',
        'dnd2024',
        'fate',
        'dc20',
        'dnd2024',
        'daggerheart',
        'cosmere',
        'hasOwnProperty',
        7,
      ]),
    ).toEqual(['dnd2024', 'dc20']);
  });
});
