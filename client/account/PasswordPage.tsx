import { createSignal } from 'solid-js';
import { handleReply, replyErrors } from '../core/api';
import { useSession } from '../core/session';
import { useLocalization } from '../i18n/Localization';
import { type ComponentTexts, localized } from '../i18n/localized';
import type { PageProps } from '../layout/pages';
import { Button } from '../ui/Button';
import { useNotices } from '../ui/Notices';
import { TextInput } from '../ui/TextInput';
import { AccountPageHeader } from './AccountPageHeader';
import { updateUser } from './accountRequests';
import { readRememberedCredentials, rememberCredentials } from './credentials';
import './account.css';

type TextKey =
  'currentPassword' | 'password' | 'passwordConfirmation' | 'changePassword' | 'userIsUpdated' | 'save';

export const passwordTexts: ComponentTexts<TextKey> = {
  en: {
    currentPassword: 'Current password',
    password: 'Password (minimum 10 characters)',
    passwordConfirmation: 'Password confirmation',
    changePassword: 'Password',
    userIsUpdated: 'User is updated',
    save: 'Save',
  },
  ru: {
    currentPassword: 'Текущий пароль',
    password: 'Пароль (минимум 10 символов)',
    passwordConfirmation: 'Подтверждение пароля',
    changePassword: 'Пароль',
    userIsUpdated: 'Пользователь обновлён',
    save: 'Сохранить',
  },
  es: {
    currentPassword: 'Contraseña actual',
    password: 'Contraseña (mínimo 10 caracteres)',
    passwordConfirmation: 'Confirmación de contraseña',
    changePassword: 'Contraseña',
    userIsUpdated: 'El usuario se ha actualizado',
    save: 'Guardar',
  },
};

/** A remembered sign-in keeps working with the new password. */
async function rememberNewPassword(password: string) {
  const remembered = await readRememberedCredentials();
  if (remembered?.username !== undefined)
    await rememberCredentials({ username: remembered.username, password });
}

export function PasswordPage(props: PageProps) {
  const { locale } = useLocalization();
  const { state } = useSession();
  const { renderNotice, renderAlerts } = useNotices();
  const own = () => localized(passwordTexts, locale());
  const [current, setCurrent] = createSignal('');
  const [password, setPassword] = createSignal('');
  const [confirmation, setConfirmation] = createSignal('');

  // The service enforces the rules; the fields keep their values whatever it answers. The
  // current password proves that whoever holds this session is the account's owner (an
  // account that never had a password leaves it empty).
  const save = async () => {
    const token = state.accessToken;
    if (!token) return;
    const reply = await updateUser(token, {
      current_password: current(),
      password: password(),
      password_confirmation: confirmation(),
    });
    handleReply(
      reply,
      () => {
        renderNotice(own().userIsUpdated);
        void rememberNewPassword(password());
      },
      () => renderAlerts(replyErrors(reply)),
    );
  };

  return (
    <div class="account-page">
      <AccountPageHeader title={own().changePassword} onBack={props.onBack} />
      <form class="account-form" onSubmit={(event) => event.preventDefault()}>
        <TextInput
          label={own().currentPassword}
          kind="password"
          value={current()}
          autocomplete="current-password"
          onInput={setCurrent}
        />
        <TextInput
          label={own().password}
          kind="password"
          value={password()}
          autocomplete="new-password"
          onInput={setPassword}
        />
        <TextInput
          label={own().passwordConfirmation}
          kind="password"
          value={confirmation()}
          autocomplete="new-password"
          onInput={setConfirmation}
        />
        <Button busy onClick={save} class="account-save">
          {own().save}
        </Button>
      </form>
    </div>
  );
}

export default PasswordPage;
