import { useLocalization } from '../../../i18n/Localization';
import { type ComponentTexts, localized } from '../../../i18n/localized';

type Key =
  | 'title'
  | 'type'
  | 'item'
  | 'consumables'
  | 'rarity'
  | 'common'
  | 'uncommon'
  | 'rare'
  | 'legendary'
  | 'dices'
  | 'loot'
  | 'add';

export const lootTexts: ComponentTexts<Key> = {
  en: {
    title: 'Loot tables',
    type: 'Type',
    item: 'Items table',
    consumables: 'Consumables table',
    rarity: 'Rarity',
    common: 'Common',
    uncommon: 'Uncommon',
    rare: 'Rare',
    legendary: 'Legendary',
    dices: 'Dices',
    loot: 'Loot',
    add: 'Add {{name}} to the items',
  },
  ru: {
    title: 'Таблицы добычи',
    type: 'Тип',
    item: 'Таблица предметов',
    consumables: 'Таблица расходуемых',
    rarity: 'Редкость',
    common: 'Обычная',
    uncommon: 'Необычная',
    rare: 'Редкая',
    legendary: 'Легендарная',
    dices: 'Кубики',
    loot: 'Добыча',
    add: 'Добавить {{name}} к предметам',
  },
  es: {
    title: 'Tablas de botín',
    type: 'Tipo',
    item: 'Tabla de objetos',
    consumables: 'Tabla de consumibles',
    rarity: 'Rareza',
    common: 'Común',
    uncommon: 'Poco común',
    rare: 'Rara',
    legendary: 'Legendaria',
    dices: 'Dados',
    loot: 'Botín',
    add: 'Añadir {{name}} a los objetos',
  },
};

export function useLootTexts() {
  const { locale } = useLocalization();
  return () => localized(lootTexts, locale());
}
