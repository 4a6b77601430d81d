// Signed out while connected: the next subscription gets "disconnect" with
// reconnect false, and the client stays away.
import { ActionCable, cableUrl, identifier, nextInputLine, option, report, run, sleep, sockets, until, within, subscribe } from './support.mjs';

run(async () => {
  // Above the service's ping interval (so the live connection never looks
  // stale), low enough that a running monitor would reopen within the wait.
  ActionCable.ConnectionMonitor.staleThreshold = 4;
  const consumer = ActionCable.createConsumer(cableUrl(option('port'), option('token')));
  const first = await within(10000, subscribe(consumer, option('campaign')), 'first subscription');
  let willAttemptReconnect;
  report({ first });
  await nextInputLine();
  consumer.subscriptions.create({ ...identifier(option('campaign')), tab: 'again' }, {
    disconnected: (details) => {
      willAttemptReconnect = details.willAttemptReconnect;
    },
  });
  await until(10000, () => willAttemptReconnect !== undefined, 'the disconnect');
  const opened = sockets.length;
  await sleep(9000);
  report({
    disconnect: sockets[0].frames.find((f) => f.type === 'disconnect'),
    willAttemptReconnect,
    reopened: sockets.length - opened,
    monitorRunning: Boolean(consumer.connection.monitor.isRunning()),
  });
});
