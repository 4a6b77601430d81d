import { describe, expect, it } from 'vitest';
import { type CatalogueEntry, campaignItemSettings, type ItemGroup } from './itemGroups';

const settings = (provider: string) => campaignItemSettings(provider);
const titled = (group: ItemGroup) =>
  typeof group.title === 'string' ? `<${group.title}>${group.suffix ?? ''}` : group.title;

/** The titles of the groups that would list the item. */
const groupsOf = (provider: string, item: CatalogueEntry) =>
  (settings(provider)?.groups ?? []).filter((group) => group.filter(item)).map(titled);

describe('campaign item groups', () => {
  it('gives Daggerheart twenty groups, primary weapons by tier with physical before magic', () => {
    const titles = settings('daggerheart')?.groups.map(titled);
    expect(titles).toEqual([
      '<equipment.primaryWeapon> T1',
      '<equipment.primaryWeaponMagic> T1',
      '<equipment.primaryWeapon> T2',
      '<equipment.primaryWeaponMagic> T2',
      '<equipment.primaryWeapon> T3',
      '<equipment.primaryWeaponMagic> T3',
      '<equipment.primaryWeapon> T4',
      '<equipment.primaryWeaponMagic> T4',
      '<equipment.secondaryWeapon> T1',
      '<equipment.secondaryWeapon> T2',
      '<equipment.secondaryWeapon> T3',
      '<equipment.secondaryWeapon> T4',
      '<equipment.armorList> T1',
      '<equipment.armorList> T2',
      '<equipment.armorList> T3',
      '<equipment.armorList> T4',
      '<equipment.itemsList>',
      '<equipment.consumables>',
      '<equipment.recipes>',
      '<equipment.upgrades>',
    ]);
  });

  it.each([
    [
      'daggerheart',
      { kind: 'primary weapon', info: { tier: 2, damage_type: 'magic' } },
      ['<equipment.primaryWeaponMagic> T2'],
    ],
    [
      'daggerheart',
      { kind: 'primary weapon', info: { tier: '3', damage_type: 'physical' } },
      ['<equipment.primaryWeapon> T3'],
    ],
    ['daggerheart', { kind: 'secondary weapon', info: { tier: 1 } }, ['<equipment.secondaryWeapon> T1']],
    ['daggerheart', { kind: 'armor', info: { tier: 4 } }, ['<equipment.armorList> T4']],
    ['daggerheart', { kind: 'consumables' }, ['<equipment.consumables>']],
    ['dnd5', { kind: 'martial weapon' }, ['<equipment.weaponsList>']],
    ['dnd2024', { kind: 'shield' }, ['<equipment.armorList>']],
    ['dnd5', { kind: 'potion' }, ['<equipment.consumables>']],
    ['dnd5', { kind: 'music' }, ['<equipment.musicList>']],
    ['dc20', { kind: 'light armor' }, ['<equipment.armorList>']],
    ['dc20', { kind: 'shield' }, ['<equipment.shieldList>']],
    [
      'pathfinder2',
      { kind: 'weapon', info: { type: 'range', weapon_skill: 'martial' } },
      [{ en: 'Martial range weapon', ru: 'Воинское дальнобойное оружие', es: 'Arma a distancia marcial' }],
    ],
    ['pathfinder2', { kind: 'weapon', info: { type: 'range', weapon_skill: 'advanced' } }, []],
    [
      'pathfinder2',
      { kind: 'armor', info: { armor_skill: 'unarmored' } },
      [{ en: 'Clothes', ru: 'Одежда', es: 'Ropa' }],
    ],
    [
      'cosmere',
      { kind: 'weapon', info: { weapon_skill: 'heavy_weaponry' } },
      [{ en: 'Heavy weapons', ru: 'Тяжёлое оружие', es: 'Armas pesadas' }],
    ],
  ])('puts a %s catalogue item %j into %j', (provider, item, expected) => {
    expect(groupsOf(provider, item)).toEqual(expected);
  });

  it('shows weight and cost columns for D&D and Pathfinder only', () => {
    const withWeight = ['dnd5', 'dnd2024', 'pathfinder2', 'daggerheart', 'dc20', 'cosmere'].filter(
      (provider) => settings(provider)?.withWeight,
    );
    expect(withWeight).toEqual(['dnd5', 'dnd2024', 'pathfinder2']);
  });

  it.each(['fate', 'fallout', 'cthulhu7', 'unknown'])('has no items content for %s', (provider) => {
    expect(settings(provider)).toBeUndefined();
  });
});
