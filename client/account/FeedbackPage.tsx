import { createSignal } from 'solid-js';
import { handleReply, replyErrors } from '../core/api';
import { useSession } from '../core/session';
import { useLocalization } from '../i18n/Localization';
import type { PageProps } from '../layout/pages';
import { Button } from '../ui/Button';
import { useNotices } from '../ui/Notices';
import { TextArea } from '../ui/TextArea';
import { AccountPageHeader } from './AccountPageHeader';
import { sendFeedback } from './accountRequests';
import './account.css';

export function FeedbackPage(props: PageProps) {
  const { t } = useLocalization();
  const { state } = useSession();
  const { renderNotice, renderAlerts } = useNotices();
  const [text, setText] = createSignal('');

  const save = async () => {
    const token = state.accessToken;
    if (!token || text() === '') return;
    const reply = await sendFeedback(token, text());
    handleReply(
      reply,
      () => {
        renderNotice(t('alerts.feedbackIsAdded'));
        setText('');
      },
      () => renderAlerts(replyErrors(reply)),
    );
  };

  return (
    <div class="account-page">
      <AccountPageHeader title={t('pages.settingsPage.feedback')} onBack={props.onBack} />
      <div class="account-form">
        <TextArea label={t('pages.settingsPage.feedback')} rows={10} value={text()} onChange={setText} />
        <Button busy onClick={save} class="account-save">
          {t('save')}
        </Button>
      </div>
    </div>
  );
}

export default FeedbackPage;
