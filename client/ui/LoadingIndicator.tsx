import { createSignal, onCleanup, Show } from 'solid-js';
import { useLocalization } from '../i18n/Localization';
import { type ComponentTexts, localized } from '../i18n/localized';
import { Spinner } from './Spinner';

const texts: ComponentTexts<'loading'> = {
  en: { loading: 'Loading' },
  ru: { loading: 'Загрузка данных' },
  es: { loading: 'Cargando' },
};

/** A spinner, or the word followed by 0 to 3 dots, one more each second. */
export function LoadingIndicator(props: { spinner?: boolean }) {
  const { locale } = useLocalization();
  const [dots, setDots] = createSignal(0);
  const timer = setInterval(() => setDots((count) => (count + 1) % 4), 1000);
  onCleanup(() => clearInterval(timer));
  const word = () => localized(texts, locale()).loading;
  return (
    <div class="loading-indicator" role="status">
      <Show when={props.spinner} fallback={<span>{`${word()}${'.'.repeat(dots())}`}</span>}>
        <Spinner label={word()} />
      </Show>
    </div>
  );
}
