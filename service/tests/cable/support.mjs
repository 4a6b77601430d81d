// What the browser gives the official cable client, under Node: a WebSocket
// implementation and the page-visibility listeners its connection monitor adds.
import ActionCable from '@rails/actioncable';
import WebSocket from 'ws';

globalThis.addEventListener ??= () => {};
globalThis.removeEventListener ??= () => {};

export const sockets = [];
// Every socket the client opens is counted, so a test can tell whether it reconnected.
class CountedWebSocket extends WebSocket {
  constructor(...args) {
    super(...args);
    // What the server sent on this socket, for the tests to look at.
    this.frames = [];
    this.on('message', (data) => this.frames.push(JSON.parse(data.toString())));
    sockets.push(this);
  }
}
ActionCable.adapters.WebSocket = CountedWebSocket;

export { ActionCable };

export function option(name) {
  const at = process.argv.indexOf(`--${name}`);
  if (at < 0 || at + 1 >= process.argv.length) throw new Error(`missing --${name}`);
  return process.argv[at + 1];
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export function cableUrl(port, token) {
  return `ws://127.0.0.1:${port}/cable?access_token=${encodeURIComponent(token)}`;
}

export function identifier(campaignId) {
  return { channel: 'CampaignChannel', campaign_id: campaignId };
}

// Resolves with "connected" or "rejected", whichever the server answers first.
export function subscribe(consumer, campaignId, received = () => {}) {
  return new Promise((resolve) => {
    consumer.subscriptions.create(identifier(campaignId), {
      connected: () => resolve('connected'),
      rejected: () => resolve('rejected'),
      received,
    });
  });
}

export async function within(ms, promise, what) {
  let timer;
  const timeout = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`timed out: ${what}`)), ms);
  });
  try {
    return await Promise.race([promise, timeout]);
  } finally {
    clearTimeout(timer);
  }
}

export async function until(ms, check, what) {
  const deadline = Date.now() + ms;
  while (!check()) {
    if (Date.now() > deadline) throw new Error(`timed out: ${what}`);
    await sleep(20);
  }
}

// One JSON line on stdout for the test to read.
export function report(value) {
  process.stdout.write(`${JSON.stringify(value)}\n`);
}

export function run(main) {
  main().then(
    () => process.exit(0),
    (error) => {
      process.stderr.write(`${error.stack ?? error}\n`);
      process.exit(1);
    },
  );
}

// Waits for the test to write one line on stdin.
export function nextInputLine() {
  return new Promise((resolve) => {
    let text = '';
    const onData = (chunk) => {
      text += chunk;
      const end = text.indexOf('\n');
      if (end >= 0) {
        process.stdin.off('data', onData);
        process.stdin.pause();
        resolve(text.slice(0, end));
      }
    };
    process.stdin.setEncoding('utf8');
    process.stdin.on('data', onData);
    process.stdin.resume();
  });
}
