import type { JSX } from 'solid-js';
import { createSession, type Session, type SessionInputs, SessionProvider } from '../core/session';
import { LocalizationProvider } from '../i18n/Localization';
import { NoticesProvider } from '../ui/Notices';

/** The contexts every screen expects, as the client sets them up. */
export function withProviders(
  ui: () => JSX.Element,
  options: { locale?: string; session?: SessionInputs } = {},
) {
  let session: Session | undefined;
  const wrapped = () => {
    session = createSession(options.session);
    return (
      <LocalizationProvider locale={options.locale ?? 'en'}>
        <NoticesProvider>
          <SessionProvider session={session}>{ui()}</SessionProvider>
        </NoticesProvider>
      </LocalizationProvider>
    );
  };
  return { wrapped, session: () => session as Session };
}
