import { createSignal, For, onMount } from 'solid-js';
import { isSuccessReply, replyErrors } from '../core/api';
import { useSession } from '../core/session';
import { useLocalization } from '../i18n/Localization';
import type { PageProps } from '../layout/pages';
import { Collapsible } from '../ui/Collapsible';
import { useNotices } from '../ui/Notices';
import { AccountPageHeader } from './AccountPageHeader';
import { asNotifications, fetchNotifications, type NotificationRecord } from './accountRequests';
import './account.css';

export function NotificationsPage(props: PageProps) {
  const { t } = useLocalization();
  const session = useSession();
  const { renderAlerts } = useNotices();
  const [notifications, setNotifications] = createSignal<NotificationRecord[]>();

  onMount(async () => {
    const token = session.state.accessToken;
    if (!token || notifications() !== undefined) return;
    const reply = await fetchNotifications(token);
    if (!isSuccessReply(reply)) {
      renderAlerts(replyErrors(reply));
      return;
    }
    setNotifications(asNotifications(reply.notifications));
    // The service marked them read as it listed them: the badge goes.
    session.changeUnreadNotificationsCount(0);
  });

  return (
    <div class="account-page">
      <AccountPageHeader title={t('pages.settingsPage.notifications')} onBack={props.onBack} />
      <div class="notifications-list">
        <For each={notifications()}>
          {(notification) => (
            <Collapsible
              initiallyOpen={!notification.read}
              title={
                <span class="notification-title">
                  <span>{notification.title}</span>
                  <small class="notification-date">{notification.created_at}</small>
                </span>
              }
            >
              <p class="notification-value">{notification.value}</p>
            </Collapsible>
          )}
        </For>
      </div>
    </div>
  );
}

export default NotificationsPage;
