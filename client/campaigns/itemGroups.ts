import type { DictionaryKey } from '../i18n/dictionary';
import type { LocalizedText } from '../i18n/localized';

/** What a group's predicate reads of a catalogue item. */
export interface CatalogueEntry {
  readonly kind: string;
  readonly info?: Readonly<Record<string, unknown>>;
}

/** A catalogue group: a dictionary key or a localized text as title, and a tier tag after it. */
export interface ItemGroup {
  readonly title: LocalizedText | DictionaryKey;
  readonly suffix?: string;
  readonly filter: (item: CatalogueEntry) => boolean;
}

/** The Equipment panel's settings for a campaign of one system. */
export interface CampaignItemSettings {
  readonly withWeight: boolean;
  readonly groups: readonly ItemGroup[];
}

const kindIs = (kind: string) => (item: CatalogueEntry) => item.kind === kind;
const kindHas =
  (...parts: string[]) =>
  (item: CatalogueEntry) =>
    parts.some((part) => item.kind.includes(part));
const infoIs = (item: CatalogueEntry, member: string, value: string) => item.info?.[member] === value;
// Catalogue files write tiers as numbers; a text "2" still means tier 2.
const tierIs = (item: CatalogueEntry, tier: number) => Number(item.info?.tier) === tier;

const tiers = [1, 2, 3, 4] as const;

const dndGroups: ItemGroup[] = [
  { title: 'equipment.itemsList', filter: kindIs('item') },
  { title: 'equipment.weaponsList', filter: kindHas('weapon') },
  { title: 'equipment.armorList', filter: kindHas('armor', 'shield') },
  { title: 'equipment.consumables', filter: kindIs('potion') },
  { title: 'equipment.ammoList', filter: kindIs('ammo') },
  { title: 'equipment.focusList', filter: kindIs('focus') },
  { title: 'equipment.toolsList', filter: kindIs('tools') },
  { title: 'equipment.musicList', filter: kindIs('music') },
];

const byTier = (title: DictionaryKey, kind: string): ItemGroup[] =>
  tiers.map((tier) => ({
    title,
    suffix: ` T${tier}`,
    filter: (item: CatalogueEntry) => item.kind === kind && tierIs(item, tier),
  }));

// Each tier lists its physical primary weapons, then its magic ones.
const daggerheartGroups: ItemGroup[] = [
  ...tiers.flatMap((tier) =>
    (['physical', 'magic'] as const).map(
      (damage): ItemGroup => ({
        title: damage === 'physical' ? 'equipment.primaryWeapon' : 'equipment.primaryWeaponMagic',
        suffix: ` T${tier}`,
        filter: (item) =>
          item.kind === 'primary weapon' && tierIs(item, tier) && infoIs(item, 'damage_type', damage),
      }),
    ),
  ),
  ...byTier('equipment.secondaryWeapon', 'secondary weapon'),
  ...byTier('equipment.armorList', 'armor'),
  { title: 'equipment.itemsList', filter: kindIs('item') },
  { title: 'equipment.consumables', filter: kindIs('consumables') },
  { title: 'equipment.recipes', filter: kindIs('recipe') },
  { title: 'equipment.upgrades', filter: kindIs('upgrade') },
];

const dc20Groups: ItemGroup[] = [
  { title: 'equipment.weaponsList', filter: kindHas('weapon') },
  { title: 'equipment.armorList', filter: kindHas('armor') },
  { title: 'equipment.shieldList', filter: kindHas('shield') },
  { title: 'equipment.focusList', filter: kindHas('focus') },
];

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
export function campaignItemSettings(provider: string): CampaignItemSettings | undefined {
  switch (provider) {
    case 'dnd5':
    case 'dnd2024':
      return { withWeight: true, groups: dndGroups };
    case 'daggerheart':
      return { withWeight: false, groups: daggerheartGroups };
    case 'dc20':
      return { withWeight: false, groups: dc20Groups };
    case 'pathfinder2':
      return { withWeight: true, groups: pathfinderGroups };
    case 'cosmere':
      return { withWeight: false, groups: cosmereGroups };
    default:
      return undefined;
  }
}
