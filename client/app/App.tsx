import { LocalizationProvider } from '../i18n/Localization';
import { LoadingScreen } from './LoadingScreen';

export function App() {
  return (
    <LocalizationProvider locale="en">
      <LoadingScreen />
    </LocalizationProvider>
  );
}
