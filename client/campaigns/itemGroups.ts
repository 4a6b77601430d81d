import type { DictionaryKey } from '../i18n/dictionary';
import type { LocalizedText } from '../i18n/localized';

/** What a group's predicate reads of a catalogue item. */
export interface CatalogueEntry {
  readonly kind: string;
  readonly info?: Readonly<Record<string, unknown>>;
}

export interface ItemGroup {
  readonly title: LocalizedText | string;
  readonly filter: (item: CatalogueEntry) => boolean;
}

/** The Equipment panel's settings for a campaign of one system. */
export interface CampaignItemSettings {
  readonly withWeight: boolean;
  readonly groups: readonly ItemGroup[];
}

type Translate = (key: DictionaryKey) => string;

const kindIs = (kind: string) => (item: CatalogueEntry) => item.kind === kind;
const kindHas =
  (...parts: string[]) =>
  (item: CatalogueEntry) =>
    parts.some((part) => item.kind.includes(part));
const infoIs = (item: CatalogueEntry, member: string, value: string) => item.info?.[member] === value;
// Catalogue files write tiers as numbers; a text "2" still means tier 2.
const tierIs = (item: CatalogueEntry, tier: number) => Number(item.info?.tier) === tier;

const tiers = [1, 2, 3, 4] as const;

function dndGroups(t: Translate): ItemGroup[] {
  return [
    { title: t('equipment.itemsList'), filter: kindIs('item') },
    { title: t('equipment.weaponsList'), filter: kindHas('weapon') },
    { title: t('equipment.armorList'), filter: kindHas('armor', 'shield') },
    { title: t('equipment.consumables'), filter: kindIs('potion') },
    { title: t('equipment.ammoList'), filter: kindIs('ammo') },
    { title: t('equipment.focusList'), filter: kindIs('focus') },
    { title: t('equipment.toolsList'), filter: kindIs('tools') },
    { title: t('equipment.musicList'), filter: kindIs('music') },
  ];
}

function daggerheartGroups(t: Translate): ItemGroup[] {
  const primary = tiers.flatMap((tier) =>
    (['physical', 'magic'] as const).map((damage) => ({
      title: `${t(damage === 'physical' ? 'equipment.primaryWeapon' : 'equipment.primaryWeaponMagic')} T${tier}`,
      filter: (item: CatalogueEntry) =>
        item.kind === 'primary weapon' && tierIs(item, tier) && infoIs(item, 'damage_type', damage),
    })),
  );
  const byTier = (kind: string, title: string) =>
    tiers.map((tier) => ({
      title: `${title} T${tier}`,
      filter: (item: CatalogueEntry) => item.kind === kind && tierIs(item, tier),
    }));
  return [
    ...primary,
    ...byTier('secondary weapon', t('equipment.secondaryWeapon')),
    ...byTier('armor', t('equipment.armorList')),
    { title: t('equipment.itemsList'), filter: kindIs('item') },
    { title: t('equipment.consumables'), filter: kindIs('consumables') },
    { title: t('equipment.recipes'), filter: kindIs('recipe') },
    { title: t('equipment.upgrades'), filter: kindIs('upgrade') },
  ];
}

function dc20Groups(t: Translate): ItemGroup[] {
  return [
    { title: t('equipment.weaponsList'), filter: kindHas('weapon') },
    { title: t('equipment.armorList'), filter: kindHas('armor') },
    { title: t('equipment.shieldList'), filter: kindHas('shield') },
    { title: t('equipment.focusList'), filter: kindHas('focus') },
  ];
}

const pathfinderWeapon =
  (type: string, skill: string) =>
  (item: CatalogueEntry): boolean =>
    item.kind === 'weapon' && infoIs(item, 'type', type) && infoIs(item, 'weapon_skill', skill);

const pathfinderArmor =
  (skill: string) =>
  (item: CatalogueEntry): boolean =>
    item.kind === 'armor' && infoIs(item, 'armor_skill', skill);

const pathfinderGroups: ItemGroup[] = [
  {
    title: {
      en: 'Simple melee weapon',
      ru: 'Простое оружие ближнего боя',
      es: 'Arma cuerpo a cuerpo sencilla',
    },
    filter: pathfinderWeapon('melee', 'simple'),
  },
  {
    title: {
      en: 'Martial melee weapon',
      ru: 'Воинское оружие ближнего боя',
      es: 'Arma cuerpo a cuerpo marcial',
    },
    filter: pathfinderWeapon('melee', 'martial'),
  },
  {
    title: {
      en: 'Advanced melee weapon',
      ru: 'Продвинутое оружие ближнего боя',
      es: 'Arma cuerpo a cuerpo avanzada',
    },
    filter: pathfinderWeapon('melee', 'advanced'),
  },
  {
    title: { en: 'Simple range weapon', ru: 'Простое дальнобойное оружие', es: 'Arma a distancia sencilla' },
    filter: pathfinderWeapon('range', 'simple'),
  },
  {
    title: { en: 'Martial range weapon', ru: 'Воинское дальнобойное оружие', es: 'Arma a distancia marcial' },
    filter: pathfinderWeapon('range', 'martial'),
  },
  { title: { en: 'Clothes', ru: 'Одежда', es: 'Ropa' }, filter: pathfinderArmor('unarmored') },
  {
    title: { en: 'Light armor', ru: 'Лёгкая броня', es: 'Armadura ligera' },
    filter: pathfinderArmor('light'),
  },
  {
    title: { en: 'Medium armor', ru: 'Средняя броня', es: 'Armadura intermedia' },
    filter: pathfinderArmor('medium'),
  },
  {
    title: { en: 'Heavy armor', ru: 'Тяжёлая броня', es: 'Armadura pesada' },
    filter: pathfinderArmor('heavy'),
  },
  { title: { en: 'Shields', ru: 'Щиты', es: 'Escudos' }, filter: kindIs('shield') },
];

const cosmereGroups: ItemGroup[] = [
  {
    title: { en: 'Light weapons', ru: 'Лёгкое оружие', es: 'Armas ligeras' },
    filter: (item) => item.kind === 'weapon' && infoIs(item, 'weapon_skill', 'light_weaponry'),
  },
  {
    title: { en: 'Heavy weapons', ru: 'Тяжёлое оружие', es: 'Armas pesadas' },
    filter: (item) => item.kind === 'weapon' && infoIs(item, 'weapon_skill', 'heavy_weaponry'),
  },
  { title: { en: 'Armor', ru: 'Броня', es: 'Armadura' }, filter: kindIs('armor') },
  { title: { en: 'Items', ru: 'Предметы', es: 'Objetos' }, filter: kindIs('item') },
];

/**
 * The catalogue groups and columns a campaign's Equipment panel uses; undefined for the
 * systems whose campaigns have no items tab content (Fate, Fallout, Call of Cthulhu).
 */
export function campaignItemSettings(provider: string, t: Translate): CampaignItemSettings | undefined {
  switch (provider) {
    case 'dnd5':
    case 'dnd2024':
      return { withWeight: true, groups: dndGroups(t) };
    case 'daggerheart':
      return { withWeight: false, groups: daggerheartGroups(t) };
    case 'dc20':
      return { withWeight: false, groups: dc20Groups(t) };
    case 'pathfinder2':
      return { withWeight: true, groups: pathfinderGroups };
    case 'cosmere':
      return { withWeight: false, groups: cosmereGroups };
    default:
      return undefined;
  }
}
