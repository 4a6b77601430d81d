import { useSession } from '../../../core/session';
import { useLocalization } from '../../../i18n/Localization';
import { systemLocale } from '../../../i18n/locales';

/** The locale Daggerheart terms are named in: the user's variant ("ru-DHM") when it refines the locale. */
export function useNamesLocale() {
  const { locale } = useLocalization();
  const { state } = useSession();
  return () => systemLocale(locale(), state.providerLocales, 'daggerheart');
}
