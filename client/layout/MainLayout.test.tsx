import { fireEvent, render, screen } from '@solidjs/testing-library';
import { afterEach, describe, expect, it } from 'vitest';
import { withProviders } from '../testing/providers';
import { MainLayout } from './MainLayout';
import { pageTable } from './pages';

function setWidth(width: number) {
  Object.defineProperty(window, 'innerWidth', { configurable: true, value: width });
  window.dispatchEvent(new Event('resize'));
}

afterEach(() => {
  delete pageTable.character;
  setWidth(1024);
});

function open(width: number) {
  setWidth(width);
  pageTable.character = (props) => (
    <section>
      <h2>Sheet {props.params.id}</h2>
      {props.onBack && (
        <button type="button" onClick={props.onBack}>
          Back
        </button>
      )}
    </section>
  );
  const providers = withProviders(() => <MainLayout />, {
    session: { accessToken: 't', username: 'aria' },
  });
  render(providers.wrapped);
  const session = providers.session();
  session.changeUnreadNotificationsCount(0);
  return session;
}

describe('main layout', () => {
  it('on a narrow window shows the page alone with a way back, and back shows the panel with its section', async () => {
    const session = open(767);
    fireEvent.click(await screen.findByRole('button', { name: 'Campaigns' }));
    expect(screen.queryByRole('main')).toBeNull();
    session.navigate('character', { id: 7 });
    expect(await screen.findByRole('heading', { name: 'Sheet 7' })).toBeTruthy();
    expect(screen.queryByRole('navigation')).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Back' }));
    expect(session.state.activePage).toBeNull();
    // The section's screen is a chunk of its own, loaded on first use.
    expect(await screen.findByRole('heading', { name: 'Campaigns' }, { timeout: 5_000 })).toBeTruthy();
  });

  it('keeps the open page when the window turns wide, where no back action is passed', async () => {
    const session = open(767);
    session.navigate('character', { id: 7 });
    await screen.findByRole('heading', { name: 'Sheet 7' });
    setWidth(768);
    expect(await screen.findByRole('navigation')).toBeTruthy();
    expect(screen.getByRole('heading', { name: 'Sheet 7' })).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Back' })).toBeNull();
  });

  it('gives a page without a screen yet an empty area, with a way back on narrow windows', async () => {
    const session = open(600);
    await screen.findByRole('navigation');
    // Every page key has its screen now; a key outside the table stands for one that has none.
    session.navigate('unknownPage');
    const back = await screen.findByRole('button', { name: 'Back' });
    expect(screen.getByRole('main').textContent).toBe('');
    fireEvent.click(back);
    expect(await screen.findByRole('navigation')).toBeTruthy();
  });

  it('hides the panel beside the PDF page only while asked to, keeping its section', async () => {
    const session = open(1200);
    fireEvent.click(await screen.findByRole('button', { name: 'Bot commands' }));
    session.changeUserInfo({ showNavigation: 'hide' });
    session.navigate('characterView', { id: 3 });
    expect(screen.queryByRole('navigation')).toBeNull();
    session.navigate('character', { id: 3 });
    expect(await screen.findByRole('navigation')).toBeTruthy();
    expect(await screen.findByRole('heading', { name: 'Bot commands' })).toBeTruthy();
  });

  it('starts over at the characters whenever the unread count changes', async () => {
    const session = open(1200);
    fireEvent.click(await screen.findByRole('button', { name: 'Settings' }));
    expect(await screen.findByRole('heading', { name: 'Settings' })).toBeTruthy();
    session.changeUnreadNotificationsCount(2);
    expect(await screen.findByRole('heading', { name: 'Characters list' })).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Settings, 2 unread notifications' })).toBeTruthy();
  });
});
