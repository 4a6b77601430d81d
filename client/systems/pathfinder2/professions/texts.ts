import { useLocalization } from '../../../i18n/Localization';
import { type ComponentTexts, localized } from '../../../i18n/localized';

type Key = 'weapons' | 'armor';

export const professionTexts: ComponentTexts<Key> = {
  en: { weapons: 'Weapons', armor: 'Armor' },
  ru: { weapons: 'Оружие', armor: 'Доспехи' },
  es: { weapons: 'Armas', armor: 'Armaduras' },
};

export function useProfessionTexts() {
  const { locale } = useLocalization();
  return () => localized(professionTexts, locale());
}
