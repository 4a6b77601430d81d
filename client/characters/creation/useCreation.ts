import { useSession } from '../../core/session';
import { useNotices } from '../../ui/Notices';
import { createCharacter, importCharacter } from '../api';
import { applyCreationReply, type CreationFormProps } from './form';

/** The save and import steps shared by every creation form. */
export function useCreation(props: CreationFormProps) {
  const { state } = useSession();
  const notices = useNotices();
  return {
    async create(character: Readonly<Record<string, unknown>>) {
      const reply = await createCharacter(state.accessToken, props.provider, character);
      applyCreationReply(reply, props.onCreated, notices.renderAlerts);
    },
    async importExport(data: unknown) {
      const reply = await importCharacter(state.accessToken, props.provider, data);
      applyCreationReply(reply, props.onCreated, notices.renderAlerts);
    },
    renderAlert: notices.renderAlert,
  };
}
