// Subscribed, then the token stops working elsewhere: the server closes this
// socket by itself, without the client asking for anything.
import { ActionCable, cableUrl, identifier, option, report, run, sockets, until, within } from './support.mjs';

run(async () => {
  const consumer = ActionCable.createConsumer(cableUrl(option('port'), option('token')));
  let willAttemptReconnect;
  const first = await within(
    10000,
    new Promise((resolve) => {
      consumer.subscriptions.create(identifier(option('campaign')), {
        connected: () => resolve('connected'),
        rejected: () => resolve('rejected'),
        disconnected: (details) => {
          willAttemptReconnect = details.willAttemptReconnect;
        },
      });
    }),
    'first subscription',
  );
  report({ first });
  await until(10000, () => willAttemptReconnect !== undefined, 'the disconnect');
  report({
    disconnect: sockets[0].frames.find((f) => f.type === 'disconnect'),
    willAttemptReconnect,
  });
  consumer.disconnect();
});
