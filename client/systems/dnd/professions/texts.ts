import { useLocalization } from '../../../i18n/Localization';
import { type ComponentTexts, localized } from '../../../i18n/localized';

type Key =
  | 'weaponMastery'
  | 'noTools'
  | 'selectTool'
  | 'selectItem'
  | 'amount'
  | 'price'
  | 'craftTime'
  | 'craft'
  | 'crafted';

export const professionTexts: ComponentTexts<Key> = {
  en: {
    weaponMastery: 'Weapon mastery',
    noTools: "You don't have the tools you know how to use",
    selectTool: 'Select tool for crafting',
    selectItem: 'Select item for crafting',
    amount: 'Items amount',
    price: 'Price (copper)',
    craftTime: 'Craft time (work days)',
    craft: 'Craft',
    crafted: 'Items are crafted',
  },
  ru: {
    weaponMastery: 'Оружейное мастерство',
    noTools: 'У вас нет инструментов, которыми вы умеете пользоваться',
    selectTool: 'Выберите инструмент для ремесла',
    selectItem: 'Выберите предмет для изготовления',
    amount: 'Количество предметов',
    price: 'Цена (медь)',
    craftTime: 'Время изготовления (рабочие дни)',
    craft: 'Изготовить',
    crafted: 'Предметы изготовлены',
  },
  es: {
    weaponMastery: 'Maestría con armas',
    noTools: 'No tienes herramientas que sepas usar',
    selectTool: 'Elige la herramienta para fabricar',
    selectItem: 'Elige el objeto que fabricar',
    amount: 'Cantidad de objetos',
    price: 'Precio (cobre)',
    craftTime: 'Tiempo de fabricación (días de trabajo)',
    craft: 'Fabricar',
    crafted: 'Objetos fabricados',
  },
};

export function useProfessionTexts() {
  const { locale } = useLocalization();
  return () => localized(professionTexts, locale());
}
