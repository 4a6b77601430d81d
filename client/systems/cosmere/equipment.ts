import type { LocalizedText } from '../../i18n/localized';
import type { EquipmentSettings } from '../../sheet/equipment/equipmentBlock';
import type { CatalogueItem, ItemFilter } from '../../sheet/equipment/types';

const title = (en: string, ru: string, es: string): LocalizedText => ({ en, ru, es });
const weapon = (skill: string) => (item: CatalogueItem) =>
  item.kind === 'weapon' && item.info?.weapon_skill === skill;

const lightWeapons: ItemFilter = {
  title: title('Light weapons', 'Лёгкое оружие', 'Armas ligeras'),
  filter: weapon('light_weaponry'),
};
const heavyWeapons: ItemFilter = {
  title: title('Heavy weapons', 'Тяжёлое оружие', 'Armas pesadas'),
  filter: weapon('heavy_weaponry'),
};
const armor: ItemFilter = {
  title: title('Armor', 'Доспехи', 'Armadura'),
  filter: (item) => item.kind === 'armor',
};
const items: ItemFilter = {
  title: title('Items', 'Предметы', 'Objetos'),
  filter: (item) => item.kind === 'item',
};
const fabrials: ItemFilter = {
  title: title('Fabrials', 'Фабриали', 'Fabriales'),
  filter: (item) => item.kind === 'fabrial',
};

export const cosmereItemFilters: readonly ItemFilter[] = [lightWeapons, heavyWeapons, armor, items, fabrials];

/** A campaign's groups leave out the fabrials. */
export const cosmereCampaignItemFilters: readonly ItemFilter[] = [lightWeapons, heavyWeapons, armor, items];

export const cosmereEquipment: EquipmentSettings = { itemFilters: cosmereItemFilters };
