import { For, lazy, Show } from 'solid-js';
import { insideShell } from '../core/bridge';
import { useSession } from '../core/session';
import { telegramInitData } from '../core/telegram';
import { IconButton } from '../ui/Button';
import { CrossIcon } from '../ui/icons';
import { deleteIdentity } from './accountRequests';
import { ProviderIcon } from './linkIcons';
import { openOutsideLink, reloadClient } from './outsideLinks';

// Telegram's script comes from Telegram's site, so it is fetched only where the widget shows.
const TelegramLoginWidget = lazy(() => import('./TelegramLoginWidget'));

export const providers = ['discord', 'google', 'telegram', 'yandex'] as const;
const providerNames: Record<string, string> = {
  discord: 'Discord',
  google: 'Google',
  telegram: 'Telegram',
  yandex: 'Yandex',
};

export interface Identity {
  id: number | string;
  provider: string;
  uid: string;
}

export function asIdentities(value: readonly unknown[]): Identity[] {
  return value.flatMap((entry) => {
    if (typeof entry !== 'object' || entry === null) return [];
    const { id, provider, uid } = entry as Record<string, unknown>;
    if ((typeof id !== 'number' && typeof id !== 'string') || typeof provider !== 'string') return [];
    return [{ id, provider, uid: typeof uid === 'string' || typeof uid === 'number' ? String(uid) : '' }];
  });
}

interface TelegramWidgetSettings {
  botName: string;
  redirectUrl: string;
}

function telegramSettings(
  credentials: Readonly<Record<string, unknown>> | undefined,
): TelegramWidgetSettings | null {
  const telegram = credentials?.telegram as Partial<TelegramWidgetSettings> | undefined;
  return typeof telegram?.botName === 'string' && typeof telegram.redirectUrl === 'string'
    ? { botName: telegram.botName, redirectUrl: telegram.redirectUrl }
    : null;
}

/** Linked outside sign-ins, and the providers still available to link. */
export function Identities(props: {
  identities: readonly unknown[];
  texts: {
    existing: string;
    available: string;
    connected: string;
    remove: string;
    telegramElsewhere: string;
  };
}) {
  const { state } = useSession();
  const linked = () => asIdentities(props.identities);
  const telegram = () => telegramSettings(state.oauthCredentials);
  // The widget is a browser page's: the shell and the Mini App have their own ways in.
  const widgetAllowed = () => !insideShell() && !telegramInitData();
  // Offered by the service and not linked yet, whether or not it can be linked from here.
  const unlinked = () =>
    providers.filter((provider) => {
      if (linked().some((identity) => identity.provider === provider)) return false;
      if (provider === 'telegram') return telegram() !== null;
      return typeof state.oauthLinks?.[provider] === 'string';
    });
  const available = () => unlinked().filter((provider) => provider !== 'telegram' || widgetAllowed());
  const telegramElsewhere = () => unlinked().includes('telegram') && !widgetAllowed();

  const remove = async (identity: Identity) => {
    const token = state.accessToken;
    // Whatever the answer, a fresh start shows the account as the service has it.
    if (token) await deleteIdentity(token, identity.id);
    reloadClient();
  };

  return (
    <div class="identities">
      <section class="identities-column">
        <h2 class="account-label">{props.texts.existing}</h2>
        <table class="identities-table">
          <tbody>
            <For each={linked()}>
              {(identity) => (
                <tr>
                  <td>
                    <span role="img" aria-label={providerNames[identity.provider] ?? identity.provider}>
                      <ProviderIcon provider={identity.provider} />
                    </span>
                  </td>
                  <td class="identity-uid">{identity.uid}</td>
                  <td>
                    <IconButton
                      icon={<CrossIcon />}
                      label={`${props.texts.remove} ${providerNames[identity.provider] ?? identity.provider}`}
                      onClick={() => void remove(identity)}
                    />
                  </td>
                </tr>
              )}
            </For>
          </tbody>
        </table>
      </section>
      <section class="identities-column">
        <h2 class="account-label">{props.texts.available}</h2>
        <Show when={unlinked().length === 0}>
          <p>{props.texts.connected}</p>
        </Show>
        <Show when={telegramElsewhere()}>
          <p class="identities-elsewhere">{props.texts.telegramElsewhere}</p>
        </Show>
        <Show when={available().length > 0}>
          <div class="identities-available">
            <For each={available()}>
              {(provider) => (
                <Show
                  when={provider === 'telegram' && telegram()}
                  fallback={
                    <a
                      class="icon-button"
                      href={state.oauthLinks?.[provider]}
                      aria-label={providerNames[provider]}
                      title={providerNames[provider]}
                      onClick={(event) => {
                        event.preventDefault();
                        const address = state.oauthLinks?.[provider];
                        if (address) void openOutsideLink(address);
                      }}
                    >
                      <ProviderIcon provider={provider} />
                    </a>
                  }
                >
                  {(settings) => (
                    <TelegramLoginWidget botName={settings().botName} redirectUrl={settings().redirectUrl} />
                  )}
                </Show>
              )}
            </For>
          </div>
        </Show>
      </section>
    </div>
  );
}
