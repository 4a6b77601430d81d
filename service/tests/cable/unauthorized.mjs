// A token that does not work: the server says so once, and the client's
// monitor stops instead of opening socket after socket.
import { ActionCable, cableUrl, identifier, option, report, run, sleep, sockets, until } from './support.mjs';

run(async () => {
  // Low enough that a running monitor would reopen within the wait below.
  ActionCable.ConnectionMonitor.staleThreshold = 2;
  const consumer = ActionCable.createConsumer(cableUrl(option('port'), option('token')));
  let willAttemptReconnect;
  consumer.subscriptions.create(identifier('whatever'), {
    disconnected: (details) => {
      willAttemptReconnect = details.willAttemptReconnect;
    },
  });
  await until(10000, () => willAttemptReconnect !== undefined, 'the disconnect');
  await sleep(6000);
  report({
    disconnect: sockets[0].frames.find((f) => f.type === 'disconnect'),
    welcomed: sockets[0].frames.some((f) => f.type === 'welcome'),
    willAttemptReconnect,
    opened: sockets.length,
    monitorRunning: Boolean(consumer.connection.monitor.isRunning()),
  });
});
