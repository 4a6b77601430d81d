import { fireEvent, render, screen } from '@solidjs/testing-library';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { NoticesProvider, useNotices } from './Notices';

function Caller() {
  const { renderNotice, renderAlerts } = useNotices();
  return (
    <>
      <button type="button" onClick={() => renderNotice('Saved')}>
        notice
      </button>
      <button type="button" onClick={() => renderNotice('Saved again')}>
        second
      </button>
      <button type="button" onClick={() => renderAlerts(['Name is taken', 'Password is short'])}>
        alerts
      </button>
    </>
  );
}

describe('notices', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  const shown = () =>
    Array.from(document.querySelectorAll('.notice')).map((n) => [n.className, n.textContent]);

  it('shows each alert of a list in order and clears them after 4 seconds', () => {
    render(() => (
      <NoticesProvider>
        <Caller />
      </NoticesProvider>
    ));
    fireEvent.click(screen.getByText('alerts'));
    expect(shown()).toEqual([
      ['notice notice-alert', 'Name is taken'],
      ['notice notice-alert', 'Password is short'],
    ]);
    vi.advanceTimersByTime(3999);
    expect(shown()).toHaveLength(2);
    vi.advanceTimersByTime(1);
    expect(shown()).toEqual([]);
  });

  it('gives a later message its full four seconds: the earlier timer no longer clears it', () => {
    render(() => (
      <NoticesProvider>
        <Caller />
      </NoticesProvider>
    ));
    fireEvent.click(screen.getByText('notice'));
    vi.advanceTimersByTime(3000);
    fireEvent.click(screen.getByText('alerts'));
    vi.advanceTimersByTime(1000);
    expect(shown()).toEqual([
      ['notice notice-alert', 'Name is taken'],
      ['notice notice-alert', 'Password is short'],
    ]);
    vi.advanceTimersByTime(2999);
    expect(shown()).toHaveLength(2);
    vi.advanceTimersByTime(1);
    expect(shown()).toEqual([]);
  });
});
