// A server that picks another subprotocol: the client closes the socket at
// once and does not come back.
import { WebSocketServer } from 'ws';
import { ActionCable, identifier, report, run, sleep, sockets, until } from './support.mjs';

run(async () => {
  // Short enough that a monitor left running would reopen within the wait below.
  ActionCable.ConnectionMonitor.staleThreshold = 0.5;
  const server = new WebSocketServer({ port: 0, host: '127.0.0.1', handleProtocols: () => 'actioncable-unsupported' });
  await new Promise((resolve) => server.on('listening', resolve));
  let connections = 0;
  let closedByClient = false;
  server.on('connection', (socket) => {
    ++connections;
    socket.on('close', () => {
      closedByClient = true;
    });
  });
  const consumer = ActionCable.createConsumer(`ws://127.0.0.1:${server.address().port}/cable`);
  consumer.subscriptions.create(identifier('anything'), {});
  await until(5000, () => closedByClient, 'the client closing the socket');
  await sleep(2500);
  report({
    connections,
    socketsOpened: sockets.length,
    monitorRunning: Boolean(consumer.connection.monitor.isRunning()),
  });
  server.close();
});
