import { describe, expect, it } from 'vitest';
import { type LocalizedText, localized, localizedNames } from '../i18n/localized';
import { cosmereReference as cosmere } from './cosmere/reference';
import { daggerheartReference as daggerheart } from './daggerheart/reference';
import { dc20Reference as dc20 } from './dc20/reference';
import { dnd5Reference as dnd5, dnd2024Reference as dnd2024 } from './dnd/reference';
import { falloutReference as fallout } from './fallout/reference';
import { pathfinder2Reference as pathfinder2 } from './pathfinder2/reference';
import { type ReferenceTable, referenceName } from './reference';

interface TableCase {
  readonly label: string;
  readonly table: ReferenceTable;
  /** Daggerheart terms may carry the "ru-DHM" variant naming. */
  readonly variant?: boolean;
  readonly keyPattern?: RegExp;
  /** Keys the service stores in another case; matched exactly, so kept as they are. */
  readonly keyExceptions?: readonly string[];
}

const lowerKey = /^[a-z][a-z0-9]*(?:_[a-z0-9]+)*$/;

function childTables(
  label: string,
  parents: ReferenceTable,
  member: string,
  extra: Partial<TableCase> = {},
): TableCase[] {
  return Object.entries(parents).flatMap(([key, entry]) => {
    const table = (entry as unknown as Record<string, ReferenceTable | undefined>)[member];
    // Parents without children (a race without subraces) leave nothing to check.
    return table && Object.keys(table).length > 0
      ? [{ label: `${label}.${key}.${member}`, table, ...extra }]
      : [];
  });
}

function tables(label: string, record: object, extra: Partial<TableCase> = {}): TableCase[] {
  return Object.entries(record)
    .filter(([member]) => member !== 'feats')
    .map(([member, table]) => ({ label: `${label}.${member}`, table: table as ReferenceTable, ...extra }));
}

const variant = { variant: true };

const allTables: TableCase[] = [
  ...tables('dnd5', dnd5),
  ...childTables('dnd5.races', dnd5.races, 'subraces'),
  ...childTables('dnd5.classes', dnd5.classes, 'subclasses'),
  ...tables('dnd2024', dnd2024),
  { label: 'dnd2024.feats.fighting', table: dnd2024.feats.fighting },
  ...childTables('dnd2024.species', dnd2024.species, 'legacies'),
  ...childTables('dnd2024.classes', dnd2024.classes, 'subclasses'),
  ...tables('pathfinder2', pathfinder2),
  ...childTables('pathfinder2.races', pathfinder2.races, 'subraces'),
  ...childTables('pathfinder2.classes', pathfinder2.classes, 'subclasses'),
  ...tables('daggerheart', daggerheart, variant).map((t) =>
    t.label.endsWith('.ranges') ? { ...t, keyPattern: /^[a-z]+(?: [a-z]+)?$/ } : t,
  ),
  ...childTables('daggerheart.classes', daggerheart.classes, 'subclasses', variant).map((t) =>
    t.label.endsWith('.sorcerer.subclasses') ? { ...t, keyExceptions: ['Primal_origin'] } : t,
  ),
  ...tables('dc20', dc20),
  ...childTables('dc20.classes', dc20.classes, 'subclasses'),
  ...tables('cosmere', cosmere),
  ...tables('fallout', fallout),
];

const locales = new Set(['en', 'ru', 'es', 'ru-DHM']);

/** Every Localized text of an entry other than its name, with a path for messages. */
function otherTexts(entry: object, path: string): Array<[string, LocalizedText]> {
  const texts: Array<[string, LocalizedText]> = [];
  for (const [member, value] of Object.entries(entry)) {
    if (member === 'name' || member === 'subraces' || member === 'subclasses' || member === 'legacies')
      continue;
    if (Array.isArray(value)) {
      value.forEach((item, index) => {
        texts.push(...otherTexts(item, `${path}.${member}[${index}]`));
        if (item?.name) texts.push([`${path}.${member}[${index}].name`, item.name]);
      });
    } else if (typeof value === 'object' && value !== null && 'en' in value) {
      texts.push([`${path}.${member}`, value as LocalizedText]);
    }
  }
  return texts;
}

describe('every reference table', () => {
  it.each(allTables.map((t) => [t.label, t] as const))('%s: keys, names and locales', (_label, t) => {
    const keys = Object.keys(t.table);
    expect(keys.length).toBeGreaterThan(0);
    for (const key of keys) {
      if (!t.keyExceptions?.includes(key)) expect(key, `key of ${t.label}`).toMatch(t.keyPattern ?? lowerKey);
    }
    for (const [key, entry] of Object.entries(t.table)) {
      const where = `${t.label}.${key}`;
      const name = entry.name;
      for (const locale of Object.keys(name)) expect(locales, `${where}: locale ${locale}`).toContain(locale);
      expect(name.en.trim(), `${where}: en`).not.toBe('');
      expect(name.ru?.trim(), `${where}: ru`).toBeTruthy();
      expect(name.es?.trim(), `${where}: es`).toBeTruthy();
      if (!t.variant) expect(name['ru-DHM'], `${where}: ru-DHM`).toBeUndefined();
      else if (name['ru-DHM'] !== undefined) expect(name['ru-DHM'].trim(), `${where}: ru-DHM`).not.toBe('');

      expect(localized(name, 'en')).toBe(name.en);
      expect(localized(name, 'ru')).toBe(name.ru);
      expect(localized(name, 'es')).toBe(name.es);
      expect(localized(name, 'ru-DHM')).toBe(name['ru-DHM'] ?? name.ru);

      for (const [path, text] of otherTexts(entry, where)) {
        for (const locale of Object.keys(text))
          expect(locales, `${path}: locale ${locale}`).toContain(locale);
        expect(typeof text.en, `${path}: en`).toBe('string');
        expect(typeof text.ru, `${path}: ru`).toBe('string');
        // A rule left out in English is left out in Spanish too, never filled in one language only.
        if (text.en === '') expect(text.es, `${path}: es`).toBe('');
        else expect(text.es?.trim(), `${path}: es`).toBeTruthy();
        if (!t.variant) expect(text['ru-DHM'], `${path}: ru-DHM`).toBeUndefined();
      }
    }
  });

  it.each(allTables.map((t) => [t.label, t] as const))('%s: no two entries share a name', (_label, t) => {
    for (const locale of ['en', 'ru', 'es', 'ru-DHM']) {
      const names = Object.values(localizedNames(t.table, locale));
      expect(new Set(names).size, `${t.label} in ${locale}: ${names.join(', ')}`).toBe(names.length);
    }
  });

  it('leaves no Russian text empty except the English-only short range names and the stance without a rule', () => {
    const empty = allTables.flatMap((t) =>
      Object.entries(t.table).flatMap(([key, entry]) =>
        otherTexts(entry, `${t.label}.${key}`)
          .filter(([, text]) => text.ru === '')
          .map(([path]) => path),
      ),
    );
    expect(empty).toEqual([
      'daggerheart.stances.precise.feature',
      'daggerheart.ranges.melee.shortName',
      'daggerheart.ranges.very close.shortName',
      'daggerheart.ranges.close.shortName',
      'daggerheart.ranges.far.shortName',
      'daggerheart.ranges.very far.shortName',
    ]);
  });
});

// JSON.parse keeps the last of two equal keys without a word, so a duplicated key can only be
// seen in the files' text.
function duplicateKeys(text: string): string[] {
  const duplicates: string[] = [];
  const scopes: Array<{ keys: Set<string> } | null> = [];
  const path: string[] = [];
  let expectKey = false;
  for (let i = 0; i < text.length; i++) {
    const char = text[i];
    if (char === '"') {
      let end = i + 1;
      while (text[end] !== '"') end += text[end] === '\\' ? 2 : 1;
      const value: string = JSON.parse(text.slice(i, end + 1));
      const scope = scopes.at(-1);
      if (expectKey && scope) {
        const depth = scopes.length - 1;
        if (scope.keys.has(value)) duplicates.push([...path.slice(0, depth), value].join('.'));
        scope.keys.add(value);
        path[depth] = value;
      }
      expectKey = false;
      i = end;
    } else if (char === '{') {
      scopes.push({ keys: new Set() });
      expectKey = true;
    } else if (char === '[') {
      path[scopes.length] = '[]';
      scopes.push(null);
    } else if (char === '}' || char === ']') {
      scopes.pop();
      path.length = scopes.length;
    } else if (char === ',') {
      expectKey = Boolean(scopes.at(-1));
    }
  }
  return duplicates;
}

const dataFiles = import.meta.glob<string>('./**/*.json', { query: '?raw', import: 'default', eager: true });

describe('reference data files', () => {
  it('are all found', () => {
    expect(Object.keys(dataFiles).sort()).toEqual([
      './cosmere/reference.json',
      './daggerheart/reference.json',
      './dc20/reference.json',
      './dnd/reference/dnd2024.json',
      './dnd/reference/dnd5.json',
      './fallout/reference.json',
      './fate/reference.json',
      './pathfinder2/reference.json',
    ]);
  });

  it('tells a duplicated key from a repeated key in another object', () => {
    expect(
      duplicateKeys(
        '{"a": {"b": 1, "c": [{"b": 2}, {"e": "x\\"y,", "e": 0}]}, "d": {"b": 3, "b": 4}, "a": 5}',
      ),
    ).toEqual(['a.c.[].e', 'd.b', 'a']);
  });

  it.each(Object.entries(dataFiles))('%s repeats no key within an object', (_file, text) => {
    expect(duplicateKeys(text)).toEqual([]);
  });
});

const keysOf = (table: object) => Object.keys(table);

describe('table contents', () => {
  it.each([
    ['dnd5.races', dnd5.races, 9],
    ['dnd5.classes', dnd5.classes, 13],
    ['dnd2024.species', dnd2024.species, 10],
    ['dnd2024.classes', dnd2024.classes, 13],
    ['dnd2024.backgrounds', dnd2024.backgrounds, 16],
    ['dnd2024.feats.fighting', dnd2024.feats.fighting, 10],
    ['dnd2024.skills', dnd2024.skills, 18],
    ['dnd2024.beastforms', dnd2024.beastforms, 5],
    ['dnd2024.weaponMasteries', dnd2024.weaponMasteries, 8],
    ['dnd2024.languages', dnd2024.languages, 12],
    ['dnd2024.alignments', dnd2024.alignments, 9],
    ['pathfinder2.races', pathfinder2.races, 8],
    ['pathfinder2.classes', pathfinder2.classes, 8],
    ['pathfinder2.backgrounds', pathfinder2.backgrounds, 40],
    ['pathfinder2.skills', pathfinder2.skills, 16],
    ['pathfinder2.languages', pathfinder2.languages, 10],
    ['pathfinder2.weaponGroups', pathfinder2.weaponGroups, 14],
    ['daggerheart.heritages', daggerheart.heritages, 18],
    ['daggerheart.communities', daggerheart.communities, 9],
    ['daggerheart.classes', daggerheart.classes, 9],
    ['daggerheart.domains', daggerheart.domains, 10],
    ['dc20.ancestries', dc20.ancestries, 11],
    ['dc20.classes', dc20.classes, 6],
    ['dc20.damages', dc20.damages, 12],
    ['cosmere.skills', cosmere.skills, 18],
    ['cosmere.cultures', cosmere.cultures, 13],
    ['cosmere.radiant_paths', cosmere.radiant_paths, 9],
    ['cosmere.surges', cosmere.surges, 10],
    ['fallout.skills', fallout.skills, 17],
  ] as const)('%s has %i entries', (_label, table, count) => {
    expect(keysOf(table)).toHaveLength(count);
  });

  it('keeps the documented order of the tables and their entries', () => {
    expect(keysOf(dnd2024)).toEqual([
      'species',
      'backgrounds',
      'classes',
      'feats',
      'abilities',
      'skills',
      'beastforms',
      'conditions',
      'weaponMasteries',
      'languages',
      'alignments',
    ]);
    expect(keysOf(dnd2024.alignments)).toEqual([
      'lawful_good',
      'lawful_neutral',
      'lawful_evil',
      'neutral_good',
      'neutral',
      'neutral_evil',
      'chaotic_good',
      'chaotic_neutral',
      'chaotic_evil',
    ]);
    expect(keysOf(dnd5.classes.wizard?.subclasses ?? {})).toEqual([
      'school_of_abjuration',
      'school_of_conjuration',
      'school_of_divination',
      'school_of_enchantment',
      'school_of_evocation',
      'school_of_illusion',
      'school_of_necromancy',
      'school_of_transmutation',
    ]);
    expect(keysOf(pathfinder2.races)).toEqual([
      'gnome',
      'goblin',
      'dwarf',
      'leshy',
      'orc',
      'halfling',
      'human',
      'elf',
    ]);
    expect(keysOf(pathfinder2.backgrounds).slice(0, 4)).toEqual([
      'barrister',
      'martial_disciple',
      'gambler',
      'acrobat',
    ]);
    expect(keysOf(pathfinder2.backgrounds).at(-1)).toBe('charlatan');
    expect(keysOf(daggerheart)).toEqual([
      'heritages',
      'communities',
      'classes',
      'domains',
      'stances',
      'traits',
      'ranges',
      'damageTypes',
      'mechanics',
      'conditions',
    ]);
    expect(keysOf(daggerheart.traits)).toEqual(['agi', 'str', 'fin', 'ins', 'pre', 'know']);
    expect(keysOf(daggerheart.ranges)).toEqual(['melee', 'very close', 'close', 'far', 'very far']);
    expect(keysOf(daggerheart.domains).at(-1)).toBe('dread');
    expect(keysOf(dc20)).toEqual([
      'sizes',
      'ancestries',
      'classes',
      'spell_lists',
      'schools',
      'abilities',
      'combatExpertise',
      'skills',
      'trades',
      'damages',
      'damageGroups',
    ]);
    expect(localizedNames(dc20.classes.commander?.subclasses ?? {}, 'en')).toEqual({
      crusader: 'Crusader',
      warlord: 'Warlord',
    });
    expect(keysOf(cosmere)).toEqual([
      'abilities',
      'skills',
      'ancestries',
      'cultures',
      'paths',
      'radiant_paths',
      'surges',
    ]);
    expect(keysOf(cosmere.abilities)).toEqual(['str', 'spd', 'int', 'wil', 'awa', 'pre']);
    expect(keysOf(fallout.abilities)).toEqual(['str', 'per', 'end', 'cha', 'int', 'agi', 'lck']);
  });

  it('keeps the service-side spellings that are matched exactly', () => {
    expect(referenceName(cosmere.skills, 'persuation', 'en')).toBe('Persuasion');
    expect(referenceName(daggerheart.classes.sorcerer?.subclasses, 'Primal_origin', 'en')).toBe(
      'Primal Origin',
    );
    expect(referenceName(daggerheart.classes.sorcerer?.subclasses, 'primal_origin', 'en')).toBeUndefined();
  });

  it('gives D&D 2024 species sizes from the size keys, the default first', () => {
    for (const [key, species] of Object.entries(dnd2024.species)) {
      expect(species.sizes.length, key).toBeGreaterThan(0);
      for (const size of species.sizes) expect(['small', 'medium'], key).toContain(size);
    }
    expect(dnd2024.species.human?.sizes[0]).toBe('medium');
    expect(dnd2024.species.dwarf?.sizes[0]).toBe('small');
  });

  it('gives Pathfinder 2 main abilities from the ability table, subclass titles only with subclasses', () => {
    const abilities = keysOf(pathfinder2.abilities);
    for (const [key, entry] of Object.entries(pathfinder2.classes)) {
      expect(entry.main_ability_options.length, key).toBeGreaterThan(0);
      const options = [
        ...entry.main_ability_options,
        ...Object.values(entry.subclasses ?? {}).flatMap((sub) => sub.main_ability_options ?? []),
      ];
      for (const option of options) expect(abilities, key).toContain(option);
      expect(entry.subclass_title === undefined, key).toBe(entry.subclasses === undefined);
    }
    expect(pathfinder2.classes.fighter?.main_ability_options).toEqual(['str', 'dex']);
    expect(pathfinder2.classes.rogue?.subclasses?.ruffian?.main_ability_options).toEqual(['str']);
  });

  it('links Daggerheart classes to known domains and traits, and heritages to two distinct features', () => {
    const slugs: string[] = [];
    for (const [key, heritage] of Object.entries(daggerheart.heritages)) {
      expect(heritage.features, key).toHaveLength(2);
      slugs.push(...heritage.features.map((feature) => feature.slug));
    }
    // The mixed-ancestry selects are keyed by slug, so one slug must not stand for two features.
    expect(new Set(slugs).size).toBe(slugs.length);
    for (const [key, entry] of Object.entries(daggerheart.classes)) {
      expect(entry.domains, key).toHaveLength(2);
      for (const domain of entry.domains) expect(keysOf(daggerheart.domains), key).toContain(domain);
      expect(keysOf(entry.subclasses), key).toHaveLength(2);
      for (const sub of Object.values(entry.subclasses)) {
        if (sub.spellcast !== null) expect(keysOf(daggerheart.traits), key).toContain(sub.spellcast);
        for (const mechanic of sub.mechanics) expect(['beastform', 'companion'], key).toContain(mechanic);
      }
    }
    expect(daggerheart.classes.ranger?.subclasses.beastbound?.mechanics).toEqual(['companion']);
    expect(daggerheart.classes.guardian?.subclasses.stalwart?.spellcast).toBeNull();
    expect(daggerheart.stances.steady?.modifier).toEqual({ evasion: -1 });
    expect(daggerheart.stances.precise?.modifier).toEqual({ attack_bonus: 1 });
    expect(Object.values(daggerheart.stances).every((stance) => stance.tier === 1)).toBe(true);
  });
});

describe('reading names', () => {
  it('reads Daggerheart in the translation variant, falling back to plain Russian, and in Spanish', () => {
    expect(referenceName(daggerheart.traits, 'ins', 'ru-DHM')).toBe('Чутьё');
    expect(localized(daggerheart.traits.ins?.shortName ?? { en: '' }, 'ru-DHM')).toBe('ЧУТ');
    expect(referenceName(daggerheart.traits, 'ins', 'ru')).toBe('Инстинкт');
    expect(referenceName(daggerheart.traits, 'agi', 'ru-DHM')).toBe(
      referenceName(daggerheart.traits, 'agi', 'ru'),
    );
    expect(referenceName(daggerheart.traits, 'agi', 'es')).toBe('Agilidad');
    expect(referenceName(daggerheart.traits, 'ins', 'es')).toBe('Instinto');
    expect(localized(daggerheart.ranges['very far']?.shortName ?? { en: '' }, 'ru')).toBe('V far');
    expect(localized(daggerheart.ranges['very far']?.shortName ?? { en: '' }, 'es')).toBe('M. lejos');
  });

  it('reads D&D names in Spanish', () => {
    expect(referenceName(dnd2024.alignments, 'chaotic_good', 'es')).toBe('Caótico bueno');
    expect(referenceName(dnd2024.languages, 'undercommon', 'es')).toBe('Infracomún');
    expect(referenceName(dnd2024.skills, 'stealth', 'es')).toBe('Sigilo');
    expect(referenceName(dnd5.races.dwarf?.subraces, 'hill_dwarf', 'es')).toBe('Enano de las colinas');
    expect(referenceName(dnd5.races.dwarf?.subraces, 'hill_dwarf', 'ru')).toBe('Холмовой дварф');
  });

  it('names no key that the table lacks', () => {
    expect(referenceName(dnd5.races, 'warforged', 'en')).toBeUndefined();
    expect(referenceName(dnd5.races, 'toString', 'en')).toBeUndefined();
    expect(referenceName(dnd5.races, null, 'en')).toBeUndefined();
    expect(referenceName(dnd5.races.human?.subraces, 'hill_dwarf', 'en')).toBeUndefined();
    expect(referenceName(undefined, 'human', 'en')).toBeUndefined();
  });
});
