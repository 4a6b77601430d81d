// The service restarts under a subscribed client: it is told to come back,
// its monitor reconnects and subscribes again, and rolls arrive as before.
import { ActionCable, cableUrl, option, report, run, sockets, until, within } from './support.mjs';

run(async () => {
  ActionCable.ConnectionMonitor.staleThreshold = 4;
  const consumer = ActionCable.createConsumer(cableUrl(option('port'), option('token')));
  const connected = [];
  const received = [];
  consumer.subscriptions.create(
    { channel: 'CampaignChannel', campaign_id: option('campaign') },
    {
      connected: (details) => connected.push(details.reconnected),
      received: (data) => received.push(data),
    },
  );
  await until(10000, () => connected.length === 1, 'first subscription');
  report({ subscribed: true });
  await within(40000, until(40000, () => connected.length === 2, 'subscribed again'), 'reconnection');
  report({
    disconnect: sockets[0].frames.find((f) => f.type === 'disconnect'),
    reconnected: connected[1],
    welcomedAgain: sockets.at(-1).frames[0],
  });
  await until(10000, () => received.length === 1, 'a roll after the restart');
  report({ received });
  consumer.disconnect();
});
