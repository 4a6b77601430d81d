import { jsonRequestOptions, type Reply, serviceRequest } from '../core/api';

export interface ProfileChange {
  username?: string;
  locale?: string;
  color_schema?: string;
  provider_locales?: Record<string, string>;
  password?: string;
  password_confirmation?: string;
  current_password?: string;
}

export interface NotificationRecord {
  id?: number;
  title: string;
  value: string;
  created_at: string;
  read: boolean;
}

export const signOut = (token: string) =>
  serviceRequest('/frontend/signin.json', jsonRequestOptions('DELETE', token));

export const updateUser = (token: string, user: ProfileChange) =>
  serviceRequest('/frontend/users.json', jsonRequestOptions('PATCH', token, { user }));

export const deleteUser = (token: string) =>
  serviceRequest('/frontend/users.json', jsonRequestOptions('DELETE', token));

export const deleteIdentity = (token: string, id: number | string) =>
  serviceRequest(
    `/frontend/users/identities/${encodeURIComponent(String(id))}.json`,
    jsonRequestOptions('DELETE', token),
  );

export const fetchNotifications = (token: string) =>
  serviceRequest<Reply & { notifications?: unknown }>(
    '/frontend/users/notifications.json',
    jsonRequestOptions('GET', token),
  );

export const sendFeedback = (token: string, value: string) =>
  serviceRequest('/frontend/users/feedbacks.json', jsonRequestOptions('POST', token, { value }));

export const sendBotCommand = (token: string, value: string) =>
  serviceRequest<Reply & { result?: unknown }>(
    '/frontend/bots.json',
    jsonRequestOptions('POST', token, { value }),
  );

/** The notifications of a reply that have the members the page shows; others are left out. */
export function asNotifications(value: unknown): NotificationRecord[] {
  if (!Array.isArray(value)) return [];
  return value.flatMap((entry) => {
    if (typeof entry !== 'object' || entry === null) return [];
    const record = entry as Record<string, unknown>;
    return [
      {
        id: typeof record.id === 'number' ? record.id : undefined,
        title: typeof record.title === 'string' ? record.title : '',
        value: typeof record.value === 'string' ? record.value : '',
        created_at: typeof record.created_at === 'string' ? record.created_at : '',
        read: record.read === true,
      },
    ];
  });
}
