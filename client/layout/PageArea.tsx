import { Show } from 'solid-js';
import { Dynamic } from 'solid-js/web';
import { useSession } from '../core/session';
import { useLocalization } from '../i18n/Localization';
import { IconButton } from '../ui/Button';
import { BackIcon } from '../ui/icons';
import { PageHeader } from '../ui/PageHeader';
import { pageFor } from './pages';

export function PageArea(props: { wide: boolean }) {
  const { state, navigate } = useSession();
  const { t } = useLocalization();
  const back = () => navigate(null, {});
  const page = () => pageFor(state.activePage);

  return (
    <main class="page-area">
      <Show
        when={page()}
        fallback={
          // A page whose screen is not there yet stays empty, but a narrow window still needs the way back.
          <Show when={!props.wide && state.activePage !== null}>
            <PageHeader title="" left={<IconButton icon={<BackIcon />} label={t('back')} onClick={back} />} />
          </Show>
        }
      >
        {(component) => (
          <Dynamic
            component={component()}
            params={state.activePageParams}
            onBack={props.wide ? undefined : back}
          />
        )}
      </Show>
    </main>
  );
}
