import { render, screen } from '@solidjs/testing-library';
import { afterEach, describe, expect, it } from 'vitest';
import { fakeShell } from '../testing/fakeShell';
import { App } from './App';

describe('App', () => {
  afterEach(() => delete window.__TOMEWRIGHT__);

  it('shows the loading text while the stored token is looked up, then the sign-in page', async () => {
    const shell = fakeShell();
    let release: () => void = () => {};
    const storeReady = new Promise<void>((done) => {
      release = done;
    });
    const invoke = shell.invoke.bind(shell);
    shell.invoke = async (command, args) => {
      if (command === 'store:get' && args?.key === 'TomewrightAccessToken') await storeReady;
      return invoke(command, args);
    };
    shell.install();
    const { container } = render(() => <App />);
    // Nothing to show before the dictionary module arrives.
    expect(container.textContent).toBe('');
    expect(await screen.findByText('Loading screen')).toBeTruthy();
    release();
    expect(await screen.findByRole('heading', { name: 'Sign in' })).toBeTruthy();
    expect(screen.queryByText('Loading screen')).toBeNull();
  });
});
