import { fireEvent, render, screen, waitFor } from '@solidjs/testing-library';
import { afterEach, describe, expect, it } from 'vitest';
import { accountFacts } from '../core/startup';
import { type FakeShell, fakeFetch, fakeShell, jsonResponse } from '../testing/fakeShell';
import { withProviders } from '../testing/providers';
import { PasswordPage } from './PasswordPage';
import { ProfilePage } from './ProfilePage';
import { SettingsMenu } from './SettingsMenu';

let undo: Array<() => void> = [];
afterEach(() => {
  for (const step of undo) step();
  undo = [];
  localStorage.clear();
});

function shell(settings: Record<string, string> = {}): FakeShell {
  const fake = fakeShell({ settings });
  fake.install();
  undo.push(fake.uninstall);
  return fake;
}

function service(answer: (url: string, init: RequestInit) => Response = () => jsonResponse({})) {
  const fake = fakeFetch(answer);
  undo.push(fake.restore);
  return fake;
}

const session = { accessToken: 'token-1', username: 'aria', rootHost: 'eu.test' };

describe('settings menu', () => {
  it('shows the host the user signed in to, else the root host', async () => {
    shell({ TomewrightHost: 'ru.test' });
    render(withProviders(() => <SettingsMenu />, { session }).wrapped);
    expect(await screen.findByText('Current server - ru.test')).toBeTruthy();
  });

  it('falls back to the root host and opens community links through the shell', async () => {
    const bridge = shell();
    bridge.failing.add('opener:open_url');
    render(withProviders(() => <SettingsMenu />, { session }).wrapped);
    expect(await screen.findByText('Current server - eu.test')).toBeTruthy();
    fireEvent.click(screen.getByRole('link', { name: 'Community chat' }));
    await waitFor(() =>
      expect(bridge.calls.filter((c) => c.command === 'opener:open_url')).toEqual([
        { command: 'opener:open_url', args: { url: 'https://chat.test/' } },
      ]),
    );
  });
});

describe('remembered credentials follow account changes', () => {
  it('a rename keeps the remembered password under the new name', async () => {
    const bridge = shell();
    bridge.credentials = { username: 'aria', password: 'old secret 1' };
    const fake = service(() => jsonResponse({ username: 'aria2' }));
    const providers = withProviders(() => <ProfilePage params={{}} />, { session });
    render(providers.wrapped);
    fireEvent.input(await screen.findByLabelText('Username'), { target: { value: 'aria2' } });
    fireEvent.click(document.querySelector('.account-save') as HTMLElement);
    await waitFor(() => expect(bridge.credentials).toEqual({ username: 'aria2', password: 'old secret 1' }));
    expect(JSON.parse(String(fake.requests[0]?.init.body))).toEqual({
      user: { color_schema: 'light', locale: 'en', username: 'aria2' },
    });
    expect(providers.session().state.username).toBe('aria2');
  });

  it('a refused profile change changes nothing here', async () => {
    const bridge = shell();
    bridge.credentials = { username: 'aria', password: 'old secret 1' };
    service(() => jsonResponse({ errors_list: ['Username has already been taken'] }, 422));
    const providers = withProviders(() => <ProfilePage params={{}} />, { session });
    render(providers.wrapped);
    fireEvent.input(await screen.findByLabelText('Username'), { target: { value: 'taken' } });
    fireEvent.click(document.querySelector('.account-save') as HTMLElement);
    expect(await screen.findByText('Username has already been taken')).toBeTruthy();
    expect(bridge.credentials).toEqual({ username: 'aria', password: 'old secret 1' });
    expect(providers.session().state.username).toBe('aria');
  });

  it('a new password replaces the remembered one, and nothing is remembered when nothing was', async () => {
    const bridge = shell();
    bridge.credentials = { username: 'aria', password: 'old secret 1' };
    service();
    render(withProviders(() => <PasswordPage params={{}} />, { session }).wrapped);
    fireEvent.input(await screen.findByLabelText('Password (minimum 10 characters)'), {
      target: { value: 'new secret 22' },
    });
    fireEvent.input(screen.getByLabelText('Password confirmation'), { target: { value: 'new secret 22' } });
    fireEvent.click(document.querySelector('.account-save') as HTMLElement);
    expect(await screen.findByText('User is updated')).toBeTruthy();
    await waitFor(() => expect(bridge.credentials).toEqual({ username: 'aria', password: 'new secret 22' }));

    bridge.credentials = null;
    fireEvent.click(document.querySelector('.account-save') as HTMLElement);
    await waitFor(() => expect(bridge.calls.filter((c) => c.command === 'credentials:get').length).toBe(2));
    expect(bridge.credentials).toBeNull();
  });
});

describe('identities on the profile page', () => {
  const links = {
    discord: 'https://discord.test/o',
    google: 'https://google.test/o',
    yandex: 'https://yandex.test/o',
  };
  const telegram = { telegram: { botName: 'TomewrightTestBot', redirectUrl: 'https://tw.test/tg' } };
  const linked = (...names: string[]) =>
    names.map((provider, id) => ({ id, provider, uid: `${provider}-uid` }));
  const inShell = () => shell();
  const inMiniApp = () => {
    (window as { Telegram?: unknown }).Telegram = { WebApp: { initData: 'query_id=1' } };
    undo.push(() => delete (window as { Telegram?: unknown }).Telegram);
  };

  // Telegram links only through its widget, which the shell and the Mini App do not show.
  it.each([
    ['in the shell, Telegram offered and not linked', inShell, linked('discord', 'google', 'yandex'), false],
    [
      'in the Mini App, Telegram offered and not linked',
      inMiniApp,
      linked('discord', 'google', 'yandex'),
      false,
    ],
    ['in the shell, every provider linked', inShell, linked('discord', 'google', 'yandex', 'telegram'), true],
    [
      'in a browser, every provider linked',
      () => {},
      linked('discord', 'google', 'yandex', 'telegram'),
      true,
    ],
  ])(
    '%s: "Everything is connected" only when all are linked',
    async (_case, where, identities, connected) => {
      where();
      service();
      render(
        withProviders(() => <ProfilePage params={{}} />, {
          session: { ...session, identities, oauthLinks: links, oauthCredentials: telegram },
        }).wrapped,
      );
      await screen.findByText('Available identities');
      expect(screen.queryByText('Everything is connected') !== null).toBe(connected);
      expect(screen.queryByText('Telegram can be linked from a web browser') !== null).toBe(!connected);
    },
  );
});

describe('account facts of a sign-in or user-info reply', () => {
  it('maps the service members onto the session and ignores malformed ones', () => {
    expect(
      accountFacts({
        provider_locales: { daggerheart: 'ru-DHM' },
        identities: [{ id: 1, provider: 'google', uid: 'x' }],
        oauth_links: { discord: 'https://d.test/' },
        oauth_credentials: { telegram: { bot_name: 'Bot', redirect_url: 'https://r.test/' } },
      }),
    ).toEqual({
      providerLocales: { daggerheart: 'ru-DHM' },
      identities: [{ id: 1, provider: 'google', uid: 'x' }],
      oauthLinks: { discord: 'https://d.test/' },
      oauthCredentials: { telegram: { botName: 'Bot', redirectUrl: 'https://r.test/' } },
    });
    expect(
      accountFacts({
        provider_locales: { a: 1 },
        identities: {},
        oauth_links: 'x',
        oauth_credentials: { telegram: 5 },
      }),
    ).toEqual({ oauthCredentials: {} });
    expect(accountFacts({})).toEqual({});
  });
});
