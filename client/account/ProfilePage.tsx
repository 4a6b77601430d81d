import { createSignal, For, Show } from 'solid-js';
import { handleReply, replyErrors } from '../core/api';
import { asColorSchema, type ColorSchema, useSession } from '../core/session';
import { useLocalization } from '../i18n/Localization';
import { type ComponentTexts, localized } from '../i18n/localized';
import type { PageProps } from '../layout/pages';
import { Button } from '../ui/Button';
import { useNotices } from '../ui/Notices';
import { Select } from '../ui/Select';
import { TextInput } from '../ui/TextInput';
import { AccountPageHeader } from './AccountPageHeader';
import { type ProfileChange, updateUser } from './accountRequests';
import { readRememberedCredentials, rememberCredentials } from './credentials';
import { Identities } from './Identities';
import './account.css';

type TextKey =
  | 'existingIdentities'
  | 'availableIdentities'
  | 'connected'
  | 'telegramElsewhere'
  | 'light'
  | 'dark'
  | 'username'
  | 'locale'
  | 'colorSchema'
  | 'profile'
  | 'save'
  | 'alternatives'
  | 'updated'
  | 'removeIdentity'
  | 'providers.daggerheart';

export const profileTexts: ComponentTexts<TextKey> = {
  en: {
    existingIdentities: 'Existing identities',
    availableIdentities: 'Available identities',
    connected: 'Everything is connected',
    telegramElsewhere: 'Telegram can be linked from a web browser',
    light: 'Light',
    dark: 'Dark',
    username: 'Username',
    locale: 'Locale',
    colorSchema: 'Color schema',
    profile: 'Profile',
    save: 'Save',
    alternatives: 'Alternative translations',
    updated: 'Profile is updated',
    removeIdentity: 'Remove',
    'providers.daggerheart': 'Daggerheart',
  },
  ru: {
    existingIdentities: 'Подключённые входы',
    availableIdentities: 'Доступные входы',
    connected: 'Всё подключено',
    telegramElsewhere: 'Telegram можно подключить в браузере',
    light: 'Светлая',
    dark: 'Тёмная',
    username: 'Имя пользователя',
    locale: 'Язык',
    colorSchema: 'Цветовая схема',
    profile: 'Профиль',
    save: 'Сохранить',
    alternatives: 'Альтернативные переводы',
    updated: 'Профиль обновлён',
    removeIdentity: 'Удалить',
    'providers.daggerheart': 'Daggerheart',
  },
  es: {
    existingIdentities: 'Identidades vinculadas',
    availableIdentities: 'Identidades disponibles',
    connected: 'Todo está conectado',
    telegramElsewhere: 'Telegram se puede vincular desde un navegador web',
    light: 'Claro',
    dark: 'Oscuro',
    username: 'Nombre de usuario',
    locale: 'Idioma',
    colorSchema: 'Esquema de color',
    profile: 'Perfil',
    save: 'Guardar',
    alternatives: 'Traducciones alternativas',
    updated: 'El perfil se ha actualizado',
    removeIdentity: 'Eliminar',
    'providers.daggerheart': 'Daggerheart',
  },
};

const localeNames: Record<string, string> = { en: 'English', ru: 'Русский', es: 'Español' };

/** Names of the translations a system offers per interface locale, each with its source. */
const translationVariants: Record<string, Record<string, ComponentTexts<string>>> = {
  ru: {
    daggerheart: {
      en: {
        ru: 'Standard Russian translation (Tomewright)',
        'ru-DHM': 'Alternative Russian translation (DHM community)',
      },
      ru: { ru: 'Стандартный перевод (Tomewright)', 'ru-DHM': 'Альтернативный перевод (сообщество DHM)' },
      es: {
        ru: 'Traducción rusa estándar (Tomewright)',
        'ru-DHM': 'Traducción rusa alternativa (comunidad DHM)',
      },
    },
  },
};

/** A remembered sign-in follows the rename, so the next start fills in the new name. */
async function rememberNewUsername(username: string) {
  const remembered = await readRememberedCredentials();
  if (remembered?.password !== undefined)
    await rememberCredentials({ username, password: remembered.password });
}

export function ProfilePage(props: PageProps) {
  const localization = useLocalization();
  const session = useSession();
  const { state } = session;
  const { renderNotice, renderAlerts } = useNotices();
  const own = () => localized(profileTexts, localization.locale());

  // The form starts from what the client knows each time the page opens.
  const [username, setUsername] = createSignal(state.username ?? '');
  const [locale, setLocale] = createSignal(localization.locale());
  const [colorSchema, setColorSchema] = createSignal<ColorSchema>(state.colorSchema);
  const [variants, setVariants] = createSignal<Record<string, string>>({ ...state.providerLocales });
  const [variantsUsed, setVariantsUsed] = createSignal(false);

  const offered = () => Object.entries(translationVariants[localization.locale()] ?? {});

  const save = async () => {
    const token = state.accessToken;
    if (!token) return;
    const change: ProfileChange = { color_schema: colorSchema(), locale: locale() };
    const renamed = username() !== state.username;
    if (renamed) change.username = username();
    if (variantsUsed()) change.provider_locales = variants();
    const reply = await updateUser(token, change);
    handleReply(
      reply,
      () => {
        if (renamed) void rememberNewUsername(username());
        session.changeUserInfo({
          username: username(),
          colorSchema: asColorSchema(colorSchema()),
          providerLocales: variants(),
        });
        localization.setLocale(locale());
        renderNotice(own().updated);
      },
      () => renderAlerts(replyErrors(reply)),
    );
  };

  return (
    <div class="account-page profile-page">
      <AccountPageHeader title={own().profile} onBack={props.onBack} />
      <div class="account-form">
        <TextInput label={own().username} value={username()} autocomplete="username" onInput={setUsername} />
        <Select
          label={own().locale}
          items={localeNames}
          selectedValue={locale()}
          onSelect={(key) => key && setLocale(key)}
        />
        <Select
          label={own().colorSchema}
          items={{ light: own().light, dark: own().dark }}
          selectedValue={colorSchema()}
          onSelect={(key) => key && setColorSchema(asColorSchema(key))}
        />
        <Show when={offered().length > 0}>
          <p class="account-label">{own().alternatives}</p>
          <For each={offered()}>
            {([provider, names]) => (
              <Select
                label={provider === 'daggerheart' ? own()['providers.daggerheart'] : provider}
                items={localized(names, localization.locale())}
                selectedValue={variants()[provider] ?? 'ru'}
                onSelect={(key) => {
                  if (!key) return;
                  setVariants({ ...variants(), [provider]: key });
                  setVariantsUsed(true);
                }}
              />
            )}
          </For>
        </Show>
        <Show when={state.identities}>
          {(identities) => (
            <Identities
              identities={identities()}
              texts={{
                existing: own().existingIdentities,
                available: own().availableIdentities,
                connected: own().connected,
                telegramElsewhere: own().telegramElsewhere,
                remove: own().removeIdentity,
              }}
            />
          )}
        </Show>
        <Button busy onClick={save} class="account-save">
          {own().save}
        </Button>
      </div>
    </div>
  );
}

export default ProfilePage;
