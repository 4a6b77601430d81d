import { fireEvent, render, screen, waitFor } from '@solidjs/testing-library';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { type FakeShell, fakeFetch, fakeShell, jsonResponse } from '../testing/fakeShell';
import { withProviders } from '../testing/providers';
import { SignInPage } from './SignInPage';

let undo: Array<() => void> = [];
afterEach(() => {
  for (const step of undo) step();
  undo = [];
  localStorage.clear();
});

const signedIn = {
  access_token: 'new-token',
  locale: 'en',
  username: 'aria',
  admin: false,
  color_schema: 'dark',
};

function service(answer: () => Response = () => jsonResponse(signedIn)) {
  const fake = fakeFetch(answer);
  undo.push(fake.restore);
  return fake;
}

function shell(settings: Record<string, string> = {}): FakeShell {
  const fake = fakeShell({ settings, platform: 'windows' });
  fake.install();
  undo.push(fake.uninstall);
  return fake;
}

function open() {
  const providers = withProviders(() => <SignInPage />, { session: { accessToken: null } });
  const result = render(providers.wrapped);
  return { ...result, session: providers.session };
}

const field = (name: string) => screen.findByLabelText(name) as Promise<HTMLInputElement>;

async function type(name: string, value: string) {
  fireEvent.input(await field(name), { target: { value } });
}

const submit = () => fireEvent.click(document.querySelector('.sign-in-submit') as HTMLElement);

describe('sign-in page inside the shell', () => {
  it('sends the request to the chosen region, stores the host first and preselects it next time', async () => {
    const bridge = shell();
    const fake = service();
    const first = open();
    const region = await screen.findByRole('button', { name: 'Server region EU region' });
    expect(screen.getByText('The servers operate independently of each other.')).toBeTruthy();
    fireEvent.click(region);
    fireEvent.click(screen.getByRole('option', { name: 'RU region' }));
    await type('Username', 'aria');
    await type('Password (minimum 10 characters)', 'long-enough-1');
    let hostWhenSent: string | undefined;
    bridge.invoke = ((original) => async (command: string, args?: Record<string, unknown>) => {
      if (command === 'os:platform') hostWhenSent = bridge.saved.get('TomewrightHost');
      return original(command, args);
    })(bridge.invoke.bind(bridge));
    submit();
    await waitFor(() => expect(fake.requests).toHaveLength(1));
    expect(hostWhenSent).toBe('ru.test');
    const [request] = fake.requests;
    expect(request?.url).toBe('https://ru.test/frontend/signin.json?platform=windows&version=0.4.36');
    expect(new Headers(request?.init.headers).get('Authorization')).toBe('Bearer null');
    expect(JSON.parse(String(request?.init.body))).toEqual({
      user: { username: 'aria', password: 'long-enough-1' },
      platform: 'windows',
    });
    await waitFor(() => expect(first.session().state.accessToken).toBe('new-token'));
    expect(first.session().state).toMatchObject({ username: 'aria', isAdmin: false, colorSchema: 'dark' });
    await waitFor(() => expect(bridge.saved.get('TomewrightAccessToken')).toBe('new-token'));
    expect(bridge.credentials).toEqual({ username: 'aria', password: 'long-enough-1' });
    first.unmount();

    open();
    expect(await screen.findByRole('button', { name: 'Server region RU region' })).toBeTruthy();
    await waitFor(async () => expect((await field('Username')).value).toBe('aria'));
    expect((await field('Password (minimum 10 characters)')).value).toBe('long-enough-1');
  });

  it('forgets the credentials when "Remember password" is off, even when the request fails', async () => {
    const bridge = shell();
    bridge.credentials = { username: 'old', password: 'old-password' };
    service(() => jsonResponse({ errors_list: ['Invalid credentials'] }, 401));
    const first = open();
    await waitFor(async () => expect((await field('Username')).value).toBe('old'));
    fireEvent.click(screen.getByRole('checkbox', { name: 'Remember password' }));
    expect(screen.getByRole<HTMLInputElement>('checkbox', { name: 'Remember password' }).checked).toBe(false);
    submit();
    expect(
      await screen.findByText('Internal server error, an error report has been sent to the developer!'),
    ).toBeTruthy();
    expect(bridge.credentials).toBeNull();
    expect(bridge.saved.get('TomewrightHost')).toBe('eu.test');
    first.unmount();
    open();
    await screen.findByRole('button', { name: /Server region/ });
    expect((await field('Username')).value).toBe('');
  });

  it('moves a clear-text record out of the settings file into protected storage', async () => {
    const bridge = shell({
      UserCredentials: JSON.stringify({ username: 'legacy', password: 'secret-pass' }),
    });
    open();
    await waitFor(async () =>
      expect((await field('Password (minimum 10 characters)')).value).toBe('secret-pass'),
    );
    expect((await field('Username')).value).toBe('legacy');
    expect(bridge.credentials).toEqual({ username: 'legacy', password: 'secret-pass' });
    expect(bridge.saved.has('UserCredentials')).toBe(false);
  });

  it('keeps a clear-text record it could not move, rather than lose it', async () => {
    const bridge = shell({
      UserCredentials: JSON.stringify({ username: 'legacy', password: 'secret-pass' }),
    });
    bridge.failing.add('credentials:set');
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    open();
    await waitFor(async () => expect((await field('Username')).value).toBe('legacy'));
    expect(bridge.saved.has('UserCredentials')).toBe(true);
    expect(log).toHaveBeenCalled();
  });
});

describe('sign-in page in a browser', () => {
  it('has no region choice, sends platform null to its own origin and shows the service messages', async () => {
    const fake = service(() =>
      jsonResponse({ errors_list: ['Username is taken', 'Password is too short'] }, 422),
    );
    open();
    await screen.findByRole('heading', { name: 'Sign in' });
    expect(screen.queryByText('Server region')).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Sign up' }));
    expect(await screen.findByRole('heading', { name: 'Sign up' })).toBeTruthy();
    await type('Username', 'aria');
    await type('Password (minimum 10 characters)', 'short');
    await type('Password confirmation', 'other');
    submit();
    expect(await screen.findByText('Username is taken')).toBeTruthy();
    expect(screen.getByText('Password is too short')).toBeTruthy();
    const [request] = fake.requests;
    expect(request?.url).toBe('/frontend/signup.json?platform=web&version=0.4.36');
    expect(JSON.parse(String(request?.init.body))).toEqual({
      user: { username: 'aria', password: 'short', password_confirmation: 'other' },
      platform: null,
    });
    // Back to sign-in: the confirmation goes, the typed name stays.
    fireEvent.click(screen.getByRole('button', { name: 'Sign in' }));
    expect(screen.queryByLabelText('Password confirmation')).toBeNull();
    expect((await field('Username')).value).toBe('aria');
    expect(localStorage.getItem('TomewrightHost')).toBeNull();
  });

  it('speaks the current locale', async () => {
    const providers = withProviders(() => <SignInPage />, { locale: 'es', session: { accessToken: null } });
    render(providers.wrapped);
    expect(await screen.findByRole('heading', { name: 'Iniciar sesión' })).toBeTruthy();
    expect(screen.getByText('Remember password')).toBeTruthy();
  });
});
