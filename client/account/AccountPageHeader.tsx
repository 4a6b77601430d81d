import { Show } from 'solid-js';
import { useLocalization } from '../i18n/Localization';
import { IconButton } from '../ui/Button';
import { BackIcon } from '../ui/icons';
import { PageHeader } from '../ui/PageHeader';

/** On narrow windows an account page stands alone: a header with its title and the way back. */
export function AccountPageHeader(props: { title: string; onBack?: () => void }) {
  const { t } = useLocalization();
  return (
    <Show when={props.onBack}>
      {(back) => (
        <PageHeader
          title={props.title}
          left={<IconButton icon={<BackIcon />} label={t('back')} onClick={back()} />}
        />
      )}
    </Show>
  );
}
