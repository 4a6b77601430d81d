import { useLocalization } from '../../../i18n/Localization';
import { type ComponentTexts, localized } from '../../../i18n/localized';

type Key = 'noRecipes' | 'selectRecipe' | 'selectItem' | 'amount' | 'craft' | 'crafted' | 'wrongAmount';

export const craftTexts: ComponentTexts<Key> = {
  en: {
    noRecipes: "You don't have the recipes",
    selectRecipe: 'Select recipe for crafting',
    selectItem: 'Select item for crafting',
    amount: 'Items amount',
    craft: 'Craft',
    crafted: 'Items are crafted',
    wrongAmount: 'Items amount must be a whole number of 1 or more',
  },
  ru: {
    noRecipes: 'У вас нет рецептов',
    selectRecipe: 'Выберите рецепт для изготовления',
    selectItem: 'Выберите предмет для изготовления',
    amount: 'Количество предметов',
    craft: 'Изготовить',
    crafted: 'Предметы изготовлены',
    wrongAmount: 'Количество предметов должно быть целым числом не меньше 1',
  },
  es: {
    noRecipes: 'No tienes recetas',
    selectRecipe: 'Elige una receta para fabricar',
    selectItem: 'Elige un objeto para fabricar',
    amount: 'Cantidad de objetos',
    craft: 'Fabricar',
    crafted: 'Los objetos se han fabricado',
    wrongAmount: 'La cantidad de objetos debe ser un número entero de 1 o más',
  },
};

export function useCraftTexts() {
  const { locale } = useLocalization();
  return () => localized(craftTexts, locale());
}
