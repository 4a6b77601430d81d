import type { JSX } from 'solid-js';
import { useLocalization } from '../../i18n/Localization';
import { Button } from '../../ui/Button';

/** A creation form's fields with its two busy buttons below them. */
export function FormFrame(props: { children: JSX.Element; onBack: () => void; onSave: () => Promise<void> }) {
  const { t } = useLocalization();
  return (
    <div class="creation-form">
      {props.children}
      <div class="creation-buttons">
        <Button variant="outlined" busy onClick={() => props.onBack()}>
          {t('back')}
        </Button>
        <Button busy onClick={props.onSave}>
          {t('save')}
        </Button>
      </div>
    </div>
  );
}
