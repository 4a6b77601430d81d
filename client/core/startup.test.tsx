import { render, screen, waitFor } from '@solidjs/testing-library';
import { afterEach, describe, expect, it } from 'vitest';
import { App } from '../app/App';
import { fakeFetch, fakeShell, jsonResponse } from '../testing/fakeShell';
import { createSession } from './session';

let undo: Array<() => void> = [];
afterEach(() => {
  for (const step of undo) step();
  undo = [];
  localStorage.clear();
  document.body.className = '';
  document.body.removeAttribute('style');
  document.body.id = '';
});

function service(routes: Record<string, () => Response | Promise<Response>>) {
  const fake = fakeFetch((url) => {
    const path = url.replace(/^https?:\/\/[^/]+/, '').split('?')[0] ?? '';
    const route = routes[path];
    return route ? route() : new Response('not found', { status: 404 });
  });
  undo.push(fake.restore);
  return fake;
}

const info = { username: 'aria', locale: 'en', admin: false, color_schema: 'light' };

describe('start-up', () => {
  it('shows the sign-in page after an empty store outside Telegram, without asking the service anything', async () => {
    const fake = service({});
    render(() => <App />);
    expect(await screen.findByRole('heading', { name: 'Sign in' })).toBeTruthy();
    expect(fake.requests).toEqual([]);
  });

  it('signs out when the service rejects the stored token and removes it', async () => {
    localStorage.setItem('TomewrightAccessToken', 'expired');
    const fake = service({
      '/frontend/users/info.json': () => jsonResponse({}, 401),
      '/frontend/users/notifications/unread.json': () => jsonResponse({}, 401),
    });
    render(() => <App />);
    expect(await screen.findByRole('heading', { name: 'Sign in' })).toBeTruthy();
    expect(localStorage.getItem('TomewrightAccessToken')).toBeNull();
    expect(fake.requests).toHaveLength(2);
    expect(document.querySelector('.main-layout')).toBeNull();
  });

  it('carries on without a badge when only the unread count fails', async () => {
    localStorage.setItem('TomewrightAccessToken', 'good');
    service({
      '/frontend/users/info.json': () => jsonResponse(info),
      '/frontend/users/notifications/unread.json': () => new Response('<html>', { status: 502 }),
    });
    render(() => <App />);
    expect(await screen.findByRole('navigation')).toBeTruthy();
    expect(document.querySelector('.unread-badge')).toBeNull();
  });

  it('signs in through Telegram without an Authorization header and takes over the user facts', async () => {
    window.location.hash = `#tgWebAppData=${encodeURIComponent('user=u&auth_date=5&hash=h1')}`;
    undo.push(() => {
      window.location.hash = '';
    });
    const fake = service({
      '/frontend/auth.json': () =>
        jsonResponse({
          access_token: 'tg',
          locale: 'en',
          username: 'tg-user',
          admin: true,
          color_schema: 'dark',
        }),
      '/frontend/users/notifications/unread.json': () => jsonResponse({ unread: 2 }),
    });
    render(() => <App />);
    expect(await screen.findByRole('navigation')).toBeTruthy();
    const auth = fake.requests.find((r) => r.url.includes('auth.json'));
    expect(JSON.parse(String(auth?.init.body))).toEqual({ check_string: 'auth_date=5\nuser=u', hash: 'h1' });
    expect(new Headers(auth?.init.headers).has('Authorization')).toBe(false);
    // The name came with the sign-in, so only the count is asked for.
    expect(fake.requests.map((r) => r.url.split('?')[0])).toEqual([
      '/frontend/auth.json',
      '/frontend/users/notifications/unread.json',
    ]);
    expect(localStorage.getItem('TomewrightAccessToken')).toBe('tg');
    expect(localStorage.getItem('ColorSchema')).toBe('dark');
    expect(document.querySelector('.main-layout.dark')).toBeTruthy();
  });

  it('inside the shell applies the stored dark scheme to the page and Android insets to the body', async () => {
    document.body.id = 'tomewright_app_body';
    const shell = fakeShell({ platform: 'android', settings: { ColorSchema: 'dark' } });
    shell.invoke = ((original) =>
      async function invoke(command: string, args?: Record<string, unknown>) {
        if (command === 'bars:insets') return { adjustedInsetTop: 24, adjustedInsetBottom: 16 };
        if (command === 'bars:bar_color') {
          shell.calls.push({ command, args });
          return null;
        }
        return original(command, args);
      })(shell.invoke.bind(shell));
    shell.install();
    undo.push(shell.uninstall);
    service({});
    render(() => <App />);
    await waitFor(() => expect(document.body.classList.contains('dark-theme')).toBe(true));
    expect(shell.calls.filter((c) => c.command === 'bars:bar_color').at(-1)?.args).toEqual({
      color: 'light',
    });
    await waitFor(() => expect(document.body.style.paddingTop).toBe('24px'));
    expect(document.body.style.paddingBottom).toBe('16px');
  });

  it('on a desktop shell still switches the body class when the bar colour is refused', async () => {
    document.body.id = 'tomewright_app_body';
    const shell = fakeShell({ platform: 'linux', settings: { ColorSchema: 'dark' } });
    shell.install();
    undo.push(shell.uninstall);
    service({});
    render(() => <App />);
    await waitFor(() => expect(document.body.classList.contains('dark-theme')).toBe(true));
    expect(document.body.style.paddingTop).toBe('');
  });
});

describe('session operations', () => {
  it('store only the preferences they carry', async () => {
    const session = createSession();
    session.changeUserInfo({ username: 'aria' });
    await Promise.resolve();
    expect(localStorage.length).toBe(0);
    session.changeUserInfo({ colorSchema: 'dark', showNavigation: 'hide' });
    await Promise.resolve();
    expect(localStorage.getItem('ColorSchema')).toBe('dark');
    expect(localStorage.getItem('ShowNavigation')).toBe('hide');
    expect(session.state.username).toBe('aria');
    session.navigate('character', { id: 7 });
    session.navigate('campaign', { id: 3 });
    expect(session.state.activePageParams).toEqual({ id: 3 });
    session.setAccessToken('t');
    session.setAccessToken(null);
    await Promise.resolve();
    expect(localStorage.getItem('TomewrightAccessToken')).toBeNull();
    expect(session.state.accessToken).toBeNull();
  });
});
