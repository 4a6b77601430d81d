import { useLocalization } from '../i18n/Localization';

export function LoadingScreen() {
  const { t } = useLocalization();
  return <div class="loading-screen">{t('loading')}</div>;
}
