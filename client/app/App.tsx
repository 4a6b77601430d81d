import { lazy, Match, Switch } from 'solid-js';
import { createSession, type SessionInputs, SessionProvider, useSession } from '../core/session';
import { useStartUp } from '../core/startup';
import { LocalizationProvider, useLocalization } from '../i18n/Localization';
import { NoticesProvider } from '../ui/Notices';
import { LoadingScreen } from './LoadingScreen';

// Each of these is a chunk of its own: a signed-out start never downloads the signed-in
// client, and the other way round.
const SignInPage = lazy(() => import('../account/SignInPage'));
const MainLayout = lazy(() => import('../layout/MainLayout'));

function RootView() {
  const session = useSession();
  useStartUp(session, useLocalization());
  const { state } = session;
  return (
    <Switch>
      <Match when={state.accessToken === undefined}>
        <LoadingScreen />
      </Match>
      <Match when={state.accessToken === null}>
        <SignInPage />
      </Match>
      <Match when={typeof state.accessToken === 'string' && state.unreadNotificationsCount !== undefined}>
        <MainLayout />
      </Match>
    </Switch>
  );
}

export function App(props: { locale?: string; session?: SessionInputs }) {
  const session = createSession(props.session);
  return (
    <LocalizationProvider locale={props.locale ?? 'en'}>
      <NoticesProvider>
        <SessionProvider session={session}>
          <RootView />
        </SessionProvider>
      </NoticesProvider>
    </LocalizationProvider>
  );
}
