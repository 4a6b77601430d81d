import { useLocalization } from '../../i18n/Localization';
import { localized } from '../../i18n/localized';
import { Toggle } from '../../ui/Toggle';
import { formTexts } from './texts';

export function SkipGuideToggle(props: { checked: boolean; onToggle: () => void }) {
  const { locale } = useLocalization();
  return (
    <Toggle
      label={localized(formTexts, locale()).skipGuide}
      checked={props.checked}
      onToggle={props.onToggle}
    />
  );
}
