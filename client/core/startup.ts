import { batch, createEffect, on, onMount } from 'solid-js';
import type { LocalizationValue } from '../i18n/Localization';
import { isSuccessReply, jsonRequestOptions, type Reply, serviceRequest } from './api';
import { asColorSchema, type Session, type UserInfoChange } from './session';
import { readSetting } from './settings';
import { telegramCheck, telegramInitData } from './telegram';
import { applyAndroidInsets, applyColorSchema } from './theme';

interface SignedInReply extends Reply {
  access_token?: unknown;
  locale?: unknown;
  username?: unknown;
  admin?: unknown;
  color_schema?: unknown;
  provider_locales?: unknown;
  identities?: unknown;
  oauth_links?: unknown;
  oauth_credentials?: unknown;
}

export const fetchUnreadCount = (token: string) =>
  serviceRequest<Reply & { unread?: unknown }>(
    '/frontend/users/notifications/unread.json',
    jsonRequestOptions('GET', token),
  );

export const fetchUserInfo = (token: string) =>
  serviceRequest<SignedInReply>('/frontend/users/info.json', jsonRequestOptions('GET', token));

/** Exchanges Telegram's init data for a token; it carries no token of its own. */
export const telegramSignIn = (check: { check_string: string; hash: string }) =>
  serviceRequest<SignedInReply>('/frontend/auth.json', {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify(check),
  });

/** Applies what a successful sign-in reply says about the user, all in one step. */
export function applySignedIn(
  session: Session,
  localization: LocalizationValue,
  reply: SignedInReply,
  token: string,
) {
  batch(() => {
    if (typeof reply.locale === 'string') localization.setLocale(reply.locale);
    session.setAccessToken(token);
    session.changeUserInfo({
      username: typeof reply.username === 'string' ? reply.username : '',
      isAdmin: reply.admin === true,
      colorSchema: asColorSchema(reply.color_schema),
      ...accountFacts(reply),
    });
  });
}

/**
 * The translation variants and the linked sign-ins, when the reply carries them. Without them
 * a restart would forget the chosen variants and the profile could not show the identities.
 */
export function accountFacts(reply: SignedInReply): UserInfoChange {
  const facts: UserInfoChange = {};
  if (isStringRecord(reply.provider_locales)) facts.providerLocales = reply.provider_locales;
  if (Array.isArray(reply.identities)) facts.identities = reply.identities;
  if (isStringRecord(reply.oauth_links)) facts.oauthLinks = reply.oauth_links;
  const telegram = (reply.oauth_credentials as { telegram?: { bot_name?: unknown; redirect_url?: unknown } })
    ?.telegram;
  if (typeof reply.oauth_credentials === 'object' && reply.oauth_credentials !== null) {
    facts.oauthCredentials =
      typeof telegram?.bot_name === 'string' && typeof telegram.redirect_url === 'string'
        ? { telegram: { botName: telegram.bot_name, redirectUrl: telegram.redirect_url } }
        : {};
  }
  return facts;
}

function isStringRecord(value: unknown): value is Record<string, string> {
  return (
    typeof value === 'object' &&
    value !== null &&
    !Array.isArray(value) &&
    Object.values(value).every((v) => typeof v === 'string')
  );
}

/**
 * Decides between the loading screen, the sign-in page and the signed-in client, and keeps
 * the page's colour scheme in step with the session. Runs once per mount of the client.
 */
export function useStartUp(session: Session, localization: LocalizationValue) {
  const { state, setStartUpState } = session;

  onMount(() => {
    if (state.accessToken === undefined) {
      void readSetting('TomewrightAccessToken').then((token) => {
        batch(() => {
          if (token) setStartUpState('accessToken', token);
          setStartUpState('initialized', true);
        });
      });
    } else {
      setStartUpState('initialized', true);
    }
    void readSetting('ShowNavigation').then((value) => {
      setStartUpState('showNavigation', value === 'hide' ? 'hide' : 'show');
    });
    void readSetting('ColorSchema').then((value) => {
      // The stored scheme is only a first guess: once the service has told us about the user, it wins.
      if (state.username === undefined && (value === 'dark' || value === 'light')) {
        setStartUpState('colorSchema', value);
      }
    });
    void applyAndroidInsets();
  });

  createEffect(() => applyColorSchema(state.colorSchema));

  createEffect(
    on(
      () => state.initialized && state.accessToken === undefined,
      (needsTelegram) => {
        if (needsTelegram) void signInThroughTelegram();
      },
    ),
  );

  createEffect(
    on(
      () => state.accessToken,
      (token) => {
        if (typeof token === 'string' && token) loadSignedInFacts(token);
      },
    ),
  );

  async function signInThroughTelegram() {
    const initData = telegramInitData();
    if (!initData) {
      session.setAccessToken(null);
      return;
    }
    const reply = await telegramSignIn(telegramCheck(initData));
    if (typeof reply.access_token === 'string' && reply.access_token) {
      applySignedIn(session, localization, reply, reply.access_token);
    } else {
      session.setAccessToken(null);
    }
  }

  function loadSignedInFacts(token: string) {
    const stillCurrent = () => state.accessToken === token;
    let info: Promise<boolean> = Promise.resolve(true);
    if (state.username === undefined) {
      info = fetchUserInfo(token).then((reply) => {
        if (!stillCurrent()) return false;
        if (!isSuccessReply(reply)) {
          session.setAccessToken(null);
          return false;
        }
        batch(() => {
          if (typeof reply.locale === 'string') localization.setLocale(reply.locale);
          session.changeUserInfo({
            username: typeof reply.username === 'string' ? reply.username : '',
            isAdmin: reply.admin === true,
            colorSchema: asColorSchema(reply.color_schema),
            ...accountFacts(reply),
          });
        });
        return true;
      });
    }
    if (state.unreadNotificationsCount === undefined) {
      void fetchUnreadCount(token).then(async (reply) => {
        if (!stillCurrent()) return;
        if (typeof reply.unread === 'number' && Number.isInteger(reply.unread) && reply.unread >= 0) {
          session.changeUnreadNotificationsCount(reply.unread);
          return;
        }
        // Without a count the signed-in client would stay blank. Once the user info shows the
        // token is good, carry on without a badge rather than leave the user stuck.
        if ((await info) && stillCurrent() && state.unreadNotificationsCount === undefined) {
          session.changeUnreadNotificationsCount(0);
        }
      });
    }
  }
}
