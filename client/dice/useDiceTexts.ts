import { useLocalization } from '../i18n/Localization';
import { localized } from '../i18n/localized';
import { type DiceTexts, diceTexts } from './texts';

export function useDiceTexts(): () => DiceTexts {
  const { locale } = useLocalization();
  return () => localized(diceTexts, locale());
}
