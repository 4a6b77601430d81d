import { useSession } from '../core/session';
import { useLocalization } from '../i18n/Localization';
import { type ComponentTexts, localized } from '../i18n/localized';
import type { PageProps } from '../layout/pages';
import { Button } from '../ui/Button';
import { createModal } from '../ui/Modal';
import { AccountPageHeader } from './AccountPageHeader';
import { deleteUser } from './accountRequests';
import { reloadClient } from './outsideLinks';
import './account.css';

type TextKey = 'profileDeleting' | 'delete' | 'deleteProfileConfirm1' | 'deleteProfileConfirm2' | 'cancel';

export const profileDeletingTexts: ComponentTexts<TextKey> = {
  en: {
    profileDeleting: 'Deleting profile',
    delete: 'Delete',
    deleteProfileConfirm1: 'Are you sure you want to remove your profile?',
    deleteProfileConfirm2: 'This action is not revertable, add data will be removed.',
    cancel: 'Cancel',
  },
  ru: {
    profileDeleting: 'Удаление профиля',
    delete: 'Удалить',
    deleteProfileConfirm1: 'Вы уверены, что хотите удалить свой профиль?',
    deleteProfileConfirm2: 'Это действие нельзя отменить, все данные будут удалены.',
    cancel: 'Отмена',
  },
  es: {
    profileDeleting: 'Eliminar perfil',
    delete: 'Eliminar',
    deleteProfileConfirm1: '¿Seguro que quieres eliminar tu perfil?',
    deleteProfileConfirm2: 'Esta acción no se puede deshacer, se eliminarán todos los datos.',
    cancel: 'Cancelar',
  },
};

export function ProfileDeletingPage(props: PageProps) {
  const { locale } = useLocalization();
  const session = useSession();
  const own = () => localized(profileDeletingTexts, locale());
  const { openModal, closeModal, Modal } = createModal();

  const remove = async () => {
    const token = session.state.accessToken;
    // Whatever the answer, this device signs out; a later start shows what the service kept.
    if (token) await deleteUser(token);
    session.setAccessToken(null);
    reloadClient();
  };

  return (
    <div class="account-page">
      <AccountPageHeader title={own().profileDeleting} onBack={props.onBack} />
      <div class="account-form">
        <Button onClick={openModal} class="account-delete">
          {own().delete}
        </Button>
      </div>
      <Modal label={own().profileDeleting}>
        <div class="confirm-dialog">
          <h2>{own().profileDeleting}</h2>
          <p>{own().deleteProfileConfirm1}</p>
          <p>{own().deleteProfileConfirm2}</p>
          <div class="confirm-buttons">
            <Button variant="outlined" onClick={closeModal}>
              {own().cancel}
            </Button>
            <Button busy onClick={remove} class="confirm-delete">
              {own().delete}
            </Button>
          </div>
        </div>
      </Modal>
    </div>
  );
}

export default ProfileDeletingPage;
