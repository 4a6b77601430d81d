import { useLocalization } from '../../i18n/Localization';
import { localized } from '../../i18n/localized';
import { equipmentTexts } from './texts';

export function useEquipmentTexts() {
  const { locale } = useLocalization();
  return () => localized(equipmentTexts, locale());
}
