import type { LocalizedText } from '../../i18n/localized';
import { coinsOnTop } from '../../sheet/equipment/coinsOnTop';
import type { EquipmentSettings } from '../../sheet/equipment/equipmentBlock';
import type { CatalogueItem, ItemFilter } from '../../sheet/equipment/types';

const weapon = (type: string, skill: string) => (item: CatalogueItem) =>
  item.kind === 'weapon' && item.info?.type === type && item.info?.weapon_skill === skill;
const armor = (skill: string) => (item: CatalogueItem) =>
  item.kind === 'armor' && item.info?.armor_skill === skill;

const title = (en: string, ru: string, es: string): LocalizedText => ({ en, ru, es });

export const pathfinder2ItemFilters: readonly ItemFilter[] = [
  {
    title: title('Simple melee weapon', 'Простое рукопашное оружие', 'Arma cuerpo a cuerpo sencilla'),
    filter: weapon('melee', 'simple'),
  },
  {
    title: title('Martial melee weapon', 'Воинское рукопашное оружие', 'Arma cuerpo a cuerpo marcial'),
    filter: weapon('melee', 'martial'),
  },
  {
    title: title('Advanced melee weapon', 'Продвинутое рукопашное оружие', 'Arma cuerpo a cuerpo avanzada'),
    filter: weapon('melee', 'advanced'),
  },
  {
    title: title('Simple range weapon', 'Простое дальнобойное оружие', 'Arma a distancia sencilla'),
    filter: weapon('range', 'simple'),
  },
  {
    title: title('Martial range weapon', 'Воинское дальнобойное оружие', 'Arma a distancia marcial'),
    filter: weapon('range', 'martial'),
  },
  { title: title('Clothes', 'Одежда', 'Ropa'), filter: armor('unarmored') },
  { title: title('Light armor', 'Лёгкие доспехи', 'Armadura ligera'), filter: armor('light') },
  { title: title('Medium armor', 'Средние доспехи', 'Armadura intermedia'), filter: armor('medium') },
  { title: title('Heavy armor', 'Тяжёлые доспехи', 'Armadura pesada'), filter: armor('heavy') },
  { title: title('Shields', 'Щиты', 'Escudos'), filter: (item) => item.kind === 'shield' },
];

export const pathfinder2Equipment: EquipmentSettings = {
  itemFilters: pathfinder2ItemFilters,
  withWeight: true,
  withPrice: true,
  top: coinsOnTop,
};
