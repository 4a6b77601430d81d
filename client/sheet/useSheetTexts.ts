import { useLocalization } from '../i18n/Localization';
import { localized } from '../i18n/localized';
import { sheetTexts } from './texts';

export function useSheetTexts() {
  const { locale } = useLocalization();
  return () => localized(sheetTexts, locale());
}
