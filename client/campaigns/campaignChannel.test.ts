import { adapters } from '@rails/actioncable';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { type CampaignChannel, openCampaignChannel as open } from './campaignChannel';

/** A socket the test drives by hand: it records what the client sends and when it closes. */
class FakeSocket {
  static CONNECTING = 0;
  static OPEN = 1;
  static CLOSING = 2;
  static CLOSED = 3;
  static made: FakeSocket[] = [];

  readyState = FakeSocket.CONNECTING;
  protocol = '';
  sent: Array<Record<string, unknown>> = [];
  onopen: (() => void) | null = null;
  onmessage: ((event: { data: string }) => void) | null = null;
  onclose: (() => void) | null = null;
  onerror: (() => void) | null = null;

  constructor(
    readonly url: string,
    readonly protocols: string[],
  ) {
    FakeSocket.made.push(this);
  }

  send(text: string) {
    this.sent.push(JSON.parse(text));
  }

  close() {
    if (this.readyState === FakeSocket.CLOSED) return;
    this.readyState = FakeSocket.CLOSED;
    this.onclose?.();
  }

  accept(protocol = 'actioncable-v1-json') {
    this.protocol = protocol;
    this.readyState = FakeSocket.OPEN;
    this.onopen?.();
  }

  frame(frame: Record<string, unknown>) {
    this.onmessage?.({ data: JSON.stringify(frame) });
  }

  /** The server goes away without a word. */
  drop() {
    this.readyState = FakeSocket.CLOSED;
    this.onclose?.();
  }

  commands(command: string) {
    return this.sent.filter((frame) => frame.command === command);
  }
}

const identifier = JSON.stringify({ channel: 'CampaignChannel', campaign_id: 'k3x9' });
const latest = () => FakeSocket.made[FakeSocket.made.length - 1] as FakeSocket;
let nativeSocket: typeof WebSocket;
let opened: CampaignChannel[] = [];

// Every channel is closed after its test: a monitor left running would react to later tests' events.
const openCampaignChannel = (...args: Parameters<typeof open>) => {
  const channel = open(...args);
  opened.push(channel);
  return channel;
};

beforeEach(() => {
  vi.useFakeTimers();
  // No jitter: the monitor polls exactly every 6 s × 1.15^attempts.
  vi.spyOn(Math, 'random').mockReturnValue(0);
  FakeSocket.made = [];
  nativeSocket = adapters.WebSocket;
  adapters.WebSocket = FakeSocket as unknown as typeof WebSocket;
});

afterEach(() => {
  for (const channel of opened) channel.close();
  opened = [];
  adapters.WebSocket = nativeSocket;
  vi.useRealTimers();
});

function connected(onMessage = vi.fn()) {
  const channel = openCampaignChannel('ws://127.0.0.1:8765/cable?access_token=t0k', 'k3x9', onMessage);
  const socket = latest();
  socket.accept();
  socket.frame({ type: 'welcome' });
  return { channel, socket, onMessage };
}

describe('campaign channel', () => {
  it('opens the given address with both subprotocols and subscribes after the welcome', () => {
    const { socket } = connected();
    expect(socket.url).toBe('ws://127.0.0.1:8765/cable?access_token=t0k');
    expect(socket.protocols).toEqual(['actioncable-v1-json', 'actioncable-unsupported']);
    expect(socket.commands('subscribe')).toEqual([{ command: 'subscribe', identifier }]);
  });

  it('resends the subscribe every 500 ms until it is confirmed', () => {
    const { socket } = connected();
    vi.advanceTimersByTime(1_499);
    expect(socket.commands('subscribe')).toHaveLength(3);
    socket.frame({ type: 'confirm_subscription', identifier });
    vi.advanceTimersByTime(5_000);
    expect(socket.commands('subscribe')).toHaveLength(3);
  });

  it('stops resending once the subscription is rejected, and then delivers nothing', () => {
    const { socket, onMessage } = connected();
    socket.frame({ type: 'reject_subscription', identifier });
    vi.advanceTimersByTime(3_000);
    socket.frame({ identifier, message: { message: 'late' } });
    expect(socket.commands('subscribe')).toHaveLength(1);
    expect(onMessage).not.toHaveBeenCalled();
  });

  it('delivers messages of its own identifier with line breaks, and ignores the rest', () => {
    const { socket, onMessage } = connected();
    socket.frame({ type: 'confirm_subscription', identifier });
    socket.frame({ identifier, message: { message: 'Ann rolls\nd20: 17\n**hit**' } });
    socket.frame({ identifier, message: { note: 'no message member' } });
    socket.frame({ identifier: '{"channel":"Other"}', message: { message: 'not ours' } });
    socket.frame({ type: 'ping', message: 1_700_000_000 });
    expect(onMessage.mock.calls).toEqual([['Ann rolls<br>d20: 17<br>**hit**']]);
  });

  it('closes at once and never reconnects when the server picks another subprotocol', () => {
    openCampaignChannel('ws://127.0.0.1:8765/cable?access_token=t0k', 'k3x9', vi.fn());
    const socket = latest();
    socket.accept('actioncable-unsupported');
    expect(socket.readyState).toBe(FakeSocket.CLOSED);
    vi.advanceTimersByTime(120_000);
    expect(FakeSocket.made).toHaveLength(1);
  });

  it('stays down after a disconnect frame that forbids reconnecting', () => {
    const { socket } = connected();
    socket.frame({ type: 'disconnect', reason: 'unauthorized', reconnect: false });
    expect(socket.readyState).toBe(FakeSocket.CLOSED);
    vi.advanceTimersByTime(120_000);
    vi.spyOn(document, 'visibilityState', 'get').mockReturnValue('visible');
    document.dispatchEvent(new Event('visibilitychange', { bubbles: true }));
    vi.advanceTimersByTime(1_000);
    expect(FakeSocket.made).toHaveLength(1);
  });

  it('reconnects after a disconnect frame that allows it, and resubscribes on the new welcome', () => {
    const { socket } = connected();
    socket.frame({ type: 'confirm_subscription', identifier });
    socket.frame({ type: 'disconnect', reason: 'server_restart', reconnect: true });
    // Stale after 6 s without frames; the first poll skips a disconnect younger than 6 s.
    vi.advanceTimersByTime(6_000);
    expect(FakeSocket.made).toHaveLength(1);
    vi.advanceTimersByTime(6_900);
    expect(FakeSocket.made).toHaveLength(2);
    const next = latest();
    next.accept();
    next.frame({ type: 'welcome' });
    expect(next.commands('subscribe')).toEqual([{ command: 'subscribe', identifier }]);
  });

  it('reopens a silent connection: closes it and opens a new socket 500 ms later', () => {
    const { socket } = connected();
    socket.frame({ type: 'confirm_subscription', identifier });
    vi.advanceTimersByTime(5_999);
    socket.frame({ type: 'ping' });
    // A ping counts as a sign of life: the poll at 6 s finds nothing stale.
    vi.advanceTimersByTime(1);
    expect(socket.readyState).toBe(FakeSocket.OPEN);
    vi.advanceTimersByTime(6_000);
    expect(socket.readyState).toBe(FakeSocket.CLOSED);
    expect(FakeSocket.made).toHaveLength(1);
    vi.advanceTimersByTime(500);
    expect(FakeSocket.made).toHaveLength(2);
  });

  it('replaces a connect that hangs instead of waiting on it', () => {
    const { socket } = connected();
    socket.drop();
    // Attempts 1 then 2: polls at 6 s, 12.9 s (skipped, recent disconnect is over by then), ...
    vi.advanceTimersByTime(12_900);
    const hanging = latest();
    expect(hanging).not.toBe(socket);
    expect(hanging.readyState).toBe(FakeSocket.CONNECTING);
    // Still connecting at the next stale poll: closed, and a fresh socket follows.
    vi.advanceTimersByTime(7_935 + 500);
    expect(hanging.readyState).toBe(FakeSocket.CLOSED);
    expect(latest()).not.toBe(hanging);
    expect(latest().readyState).toBe(FakeSocket.CONNECTING);
  });

  it('re-checks 200 ms after the page becomes visible again', () => {
    const { socket } = connected();
    socket.drop();
    vi.spyOn(document, 'visibilityState', 'get').mockReturnValue('visible');
    // The document's event bubbles to the window, where the monitor listens.
    document.dispatchEvent(new Event('visibilitychange', { bubbles: true }));
    vi.advanceTimersByTime(199);
    expect(FakeSocket.made).toHaveLength(1);
    vi.advanceTimersByTime(1);
    expect(FakeSocket.made).toHaveLength(2);
  });

  it('unsubscribes and closes for good when the tab closes, even while still connecting', () => {
    const { channel, socket } = connected();
    channel.close();
    expect(socket.commands('unsubscribe')).toEqual([{ command: 'unsubscribe', identifier }]);
    expect(socket.readyState).toBe(FakeSocket.CLOSED);

    const early = openCampaignChannel('ws://127.0.0.1:8765/cable?access_token=t0k', 'k3x9', vi.fn());
    const connecting = latest();
    early.close();
    expect(connecting.readyState).toBe(FakeSocket.CLOSED);
    vi.advanceTimersByTime(120_000);
    expect(FakeSocket.made).toHaveLength(2);
  });
});
