// Many consumers on one campaign, and one outsider: every member's consumer
// hears a roll once, the outsider is turned away.
import { ActionCable, cableUrl, option, report, run, subscribe, until, within } from './support.mjs';

run(async () => {
  const port = option('port');
  const campaign = option('campaign');
  const count = Number(option('count'));
  const received = Array.from({ length: count }, () => []);
  const consumers = [];
  const subscribed = [];
  for (let i = 0; i < count; ++i) {
    const consumer = ActionCable.createConsumer(cableUrl(port, option('token')));
    consumers.push(consumer);
    subscribed.push(subscribe(consumer, campaign, (data) => received[i].push(data)));
  }
  const answers = await within(30000, Promise.all(subscribed), 'every consumer subscribed');
  const outsiderHeard = [];
  const outsider = ActionCable.createConsumer(cableUrl(port, option('outsider')));
  const outsiderAnswer = await within(10000, subscribe(outsider, campaign, (data) => outsiderHeard.push(data)), 'outsider answered');
  report({ confirmed: answers.filter((a) => a === 'connected').length, outsider: outsiderAnswer });

  await within(30000, until(30000, () => received.every((r) => r.length > 0), 'every consumer received'), 'broadcast');
  // A moment for duplicates or strays to show up.
  await new Promise((resolve) => setTimeout(resolve, 300));
  report({
    receivedBy: received.filter((r) => r.length === 1).length,
    messages: [...new Set(received.flat().map((d) => JSON.stringify(d)))].map((t) => JSON.parse(t)),
    outsiderHeard: outsiderHeard.length,
  });
  for (const consumer of [...consumers, outsider]) consumer.disconnect();
});
