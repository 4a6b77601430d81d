import { useLocalization } from '../i18n/Localization';

export function LoadingScreen() {
  const { t } = useLocalization();
  return (
    <main class="loading-screen" aria-busy="true">
      {t('loading')}
    </main>
  );
}
