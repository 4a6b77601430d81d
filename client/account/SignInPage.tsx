import { createSignal, onMount, Show } from 'solid-js';
import { replyErrors } from '../core/api';
import { insideShell } from '../core/bridge';
import { defaultServiceHost, euRegionHost, ruRegionHost } from '../core/host';
import { osPlatform } from '../core/platform';
import { useSession } from '../core/session';
import { readSetting, writeSetting } from '../core/settings';
import { applySignedIn } from '../core/startup';
import { useLocalization } from '../i18n/Localization';
import { type ComponentTexts, localized } from '../i18n/localized';
import { Button } from '../ui/Button';
import { useNotices } from '../ui/Notices';
import { Select } from '../ui/Select';
import { TextInput } from '../ui/TextInput';
import { Toggle } from '../ui/Toggle';
import { readRememberedCredentials, rememberCredentials } from './credentials';
import { signIn, signUp } from './signIn';

type TextKey =
  | 'region'
  | 'euRegion'
  | 'ruRegion'
  | 'regionHelp'
  | 'signin'
  | 'signup'
  | 'username'
  | 'password'
  | 'passwordConfirmation'
  | 'haveAccount'
  | 'noAccount'
  | 'remember';

export const signInTexts: ComponentTexts<TextKey> = {
  en: {
    region: 'Server region',
    euRegion: 'EU region',
    ruRegion: 'RU region',
    regionHelp: 'The servers operate independently of each other.',
    signin: 'Sign in',
    signup: 'Sign up',
    username: 'Username',
    password: 'Password (minimum 10 characters)',
    passwordConfirmation: 'Password confirmation',
    haveAccount: 'Already have account?',
    noAccount: "Don't have account?",
    remember: 'Remember password',
  },
  ru: {
    region: 'Регион сервера',
    euRegion: 'Регион EU',
    ruRegion: 'Регион RU',
    regionHelp: 'Серверы работают независимо друг от друга.',
    signin: 'Вход',
    signup: 'Регистрация',
    username: 'Имя пользователя',
    password: 'Пароль (минимум 10 символов)',
    passwordConfirmation: 'Подтверждение пароля',
    haveAccount: 'Уже есть аккаунт?',
    noAccount: 'Нет аккаунта?',
    remember: 'Запомнить пароль',
  },
  es: {
    region: 'Región del servidor',
    euRegion: 'Región EU',
    ruRegion: 'Región RU',
    regionHelp: 'Los servidores funcionan de forma independiente entre sí.',
    signin: 'Iniciar sesión',
    signup: 'Registrarse',
    username: 'Nombre de usuario',
    password: 'Contraseña (mínimo 10 caracteres)',
    passwordConfirmation: 'Confirmación de contraseña',
    haveAccount: '¿Ya tienes cuenta?',
    noAccount: '¿No tienes cuenta?',
    remember: 'Remember password',
  },
};

export function SignInPage() {
  const localization = useLocalization();
  const session = useSession();
  const { renderAlerts } = useNotices();
  const own = () => localized(signInTexts, localization.locale());
  const shell = insideShell();

  const [mode, setMode] = createSignal<'signin' | 'signup'>('signin');
  const [username, setUsername] = createSignal('');
  const [password, setPassword] = createSignal('');
  const [confirmation, setConfirmation] = createSignal('');
  const [host, setHost] = createSignal(defaultServiceHost);
  const [remember, setRemember] = createSignal(true);

  onMount(() => {
    void readRememberedCredentials().then((remembered) => {
      if (remembered?.username !== undefined) setUsername(remembered.username);
      if (remembered?.password !== undefined) setPassword(remembered.password);
    });
    if (shell) {
      void readSetting('TomewrightHost').then((stored) => {
        if (stored) setHost(stored);
      });
    }
  });

  const submit = async () => {
    if (insideShell()) {
      // Stored first, so that this very request goes to the chosen region.
      await writeSetting('TomewrightHost', host());
      await rememberCredentials(remember() ? { username: username(), password: password() } : null);
    }
    const platform = await osPlatform();
    const user = { username: username(), password: password() };
    const reply =
      mode() === 'signin'
        ? await signIn(user, platform)
        : await signUp({ ...user, password_confirmation: confirmation() }, platform);
    if (!('errors_list' in reply) && typeof reply.access_token === 'string' && reply.access_token) {
      applySignedIn(session, localization, reply, reply.access_token);
    } else {
      renderAlerts(replyErrors(reply));
    }
  };

  const title = () => (mode() === 'signin' ? own().signin : own().signup);

  return (
    <main class="sign-in-page">
      <form
        class="sign-in-form"
        onSubmit={(event) => {
          event.preventDefault();
        }}
      >
        <h1 class="sign-in-title">{title()}</h1>
        <Show when={shell}>
          <Select
            label={own().region}
            items={{ [euRegionHost]: own().euRegion, [ruRegionHost]: own().ruRegion }}
            selectedValue={host()}
            onSelect={(key) => key && setHost(key)}
          />
          <p class="sign-in-help">{own().regionHelp}</p>
        </Show>
        <TextInput label={own().username} value={username()} autocomplete="username" onInput={setUsername} />
        <TextInput
          label={own().password}
          kind="password"
          value={password()}
          autocomplete={mode() === 'signin' ? 'current-password' : 'new-password'}
          onInput={setPassword}
        />
        <Show when={mode() === 'signup'}>
          <TextInput
            label={own().passwordConfirmation}
            kind="password"
            value={confirmation()}
            autocomplete="new-password"
            onInput={setConfirmation}
          />
        </Show>
        <Toggle label={own().remember} checked={remember()} onToggle={() => setRemember(!remember())} />
        <p class="sign-in-switch">
          {mode() === 'signin' ? own().noAccount : own().haveAccount}{' '}
          <button
            type="button"
            class="link-button"
            onClick={() => setMode(mode() === 'signin' ? 'signup' : 'signin')}
          >
            {mode() === 'signin' ? own().signup : own().signin}
          </button>
        </p>
        <Button type="submit" busy onClick={submit} class="sign-in-submit">
          {title()}
        </Button>
      </form>
    </main>
  );
}

export default SignInPage;
