import { createSignal, For, type JSX, onMount, Show } from 'solid-js';
import { clientVersion } from '../core/api';
import { useSession } from '../core/session';
import { readSetting } from '../core/settings';
import { telegramInitData } from '../core/telegram';
import { useLocalization } from '../i18n/Localization';
import { type ComponentTexts, localized } from '../i18n/localized';
import type { PageKey } from '../layout/pages';
import { PageHeader } from '../ui/PageHeader';
import { signOut } from './accountRequests';
import { ChannelIcon, ChatIcon, DonationIcon, PatronageIcon, SocialIcon } from './linkIcons';
import { communityLinks, openOutsideLink, reloadClient } from './outsideLinks';
import './account.css';

type TextKey =
  | 'baseHost'
  | 'changePassword'
  | 'profileDeleting'
  | 'donation'
  | 'patronage'
  | 'chat'
  | 'social'
  | 'channel';

export const settingsMenuTexts: ComponentTexts<TextKey> = {
  en: {
    baseHost: 'Current server',
    changePassword: 'Password',
    profileDeleting: 'Deleting profile',
    donation: 'Support the project',
    patronage: 'Become a patron',
    chat: 'Community chat',
    social: 'Social network page',
    channel: 'News channel',
  },
  ru: {
    baseHost: 'Текущий сервер',
    changePassword: 'Пароль',
    profileDeleting: 'Удаление профиля',
    donation: 'Поддержать проект',
    patronage: 'Стать покровителем',
    chat: 'Чат сообщества',
    social: 'Страница в социальной сети',
    channel: 'Канал новостей',
  },
  es: {
    baseHost: 'Servidor actual',
    changePassword: 'Contraseña',
    profileDeleting: 'Eliminar perfil',
    donation: 'Apoyar el proyecto',
    patronage: 'Hacerse mecenas',
    chat: 'Chat de la comunidad',
    social: 'Página en la red social',
    channel: 'Canal de noticias',
  },
};

/** The date of this client release, shown beside its version. */
export const releaseDate = '2026.06.17';

export function SettingsMenu() {
  const { t, locale } = useLocalization();
  const session = useSession();
  const { state } = session;
  const own = () => localized(settingsMenuTexts, locale());
  const [host, setHost] = createSignal<string>();
  onMount(() => {
    void readSetting('TomewrightHost').then((stored) => setHost(stored || state.rootHost));
  });

  const rows: Array<{ page: PageKey; label: () => string; badge?: boolean }> = [
    { page: 'profile', label: () => t('pages.settingsPage.profile') },
    { page: 'profileDeleting', label: () => own().profileDeleting },
    { page: 'passwords', label: () => own().changePassword },
    { page: 'notifications', label: () => t('pages.settingsPage.notifications'), badge: true },
    { page: 'feedback', label: () => t('pages.settingsPage.feedback') },
  ];
  const links: Array<{ url: string; label: () => string; icon: () => JSX.Element }> = [
    { url: communityLinks.donation, label: () => own().donation, icon: DonationIcon },
    { url: communityLinks.patronage, label: () => own().patronage, icon: PatronageIcon },
    { url: communityLinks.chat, label: () => own().chat, icon: ChatIcon },
    { url: communityLinks.social, label: () => own().social, icon: SocialIcon },
    { url: communityLinks.channel, label: () => own().channel, icon: ChannelIcon },
  ];
  const unread = () => state.unreadNotificationsCount ?? 0;

  const logout = async () => {
    const token = state.accessToken;
    // Whatever the service answers, this device forgets the token.
    if (token) await signOut(token);
    session.setAccessToken(null);
    reloadClient();
  };

  return (
    <div class="settings-menu">
      <PageHeader title={t('pages.settingsPage.title')} />
      <Show when={host()}>
        <p class="settings-host">
          {own().baseHost} - {host()}
        </p>
      </Show>
      <ul class="settings-rows">
        <For each={rows}>
          {(row) => (
            <li>
              <button
                type="button"
                class="settings-row"
                classList={{ active: state.activePage === row.page }}
                aria-current={state.activePage === row.page ? 'page' : undefined}
                onClick={() => session.navigate(row.page, {})}
              >
                <Show when={row.badge && unread() > 0}>
                  <span class="settings-badge">{unread()}</span>
                </Show>
                {row.label()}
              </button>
            </li>
          )}
        </For>
      </ul>
      <div class="settings-socials">
        <p>{t('pages.settingsPage.socials')}</p>
        <div class="settings-links">
          <For each={links}>
            {(link) => (
              <a
                class="icon-button settings-link"
                href={link.url}
                target="_blank"
                rel="noopener noreferrer"
                aria-label={link.label()}
                title={link.label()}
                onClick={(event) => {
                  event.preventDefault();
                  void openOutsideLink(link.url);
                }}
              >
                {link.icon()}
              </a>
            )}
          </For>
        </div>
      </div>
      <Show when={!telegramInitData()}>
        <button type="button" class="settings-row settings-logout" onClick={() => void logout()}>
          {t('pages.settingsPage.logout')}
        </button>
      </Show>
      <p class="settings-version">
        {t('pages.settingsPage.version')} {clientVersion}, {releaseDate}
      </p>
    </div>
  );
}

export default SettingsMenu;
