// The frames themselves, on a bare socket: welcome, pings, and answers that
// carry the identifier exactly as it was sent.
import WebSocket from 'ws';
import { cableUrl, option, report, run, until } from './support.mjs';

run(async () => {
  const port = option('port');
  const frames = [];
  const socket = new WebSocket(cableUrl(port, option('token')), ['actioncable-v1-json', 'actioncable-unsupported']);
  socket.on('message', (data, binary) => frames.push({ at: Date.now(), binary, frame: JSON.parse(data.toString()) }));
  const opened = Date.now();
  await new Promise((resolve, reject) => {
    socket.on('open', resolve);
    socket.on('error', reject);
  });
  const send = (command, identifier) => socket.send(JSON.stringify({ command, identifier }));
  const answerTo = (identifier) => frames.find((f) => f.frame.identifier === identifier)?.frame;

  // Spaced and ordered unlike the usual client: still echoed byte for byte.
  const own = `{ "campaign_id": "${option('campaign')}",  "channel": "CampaignChannel" }`;
  const foreign = JSON.stringify({ channel: 'CampaignChannel', campaign_id: option('foreign') });
  const unknown = JSON.stringify({ channel: 'CampaignChannel', campaign_id: 'zzzzzzzzzz' });
  const otherChannel = JSON.stringify({ channel: 'ChatChannel', campaign_id: option('campaign') });
  const notJson = '{"channel": ';
  socket.send('not json at all');
  socket.send(JSON.stringify({ command: 'message', identifier: own, data: '{}' }));
  for (const identifier of [own, foreign, unknown, otherChannel, notJson]) send('subscribe', identifier);
  await until(5000, () => [own, foreign, unknown, otherChannel, notJson].every(answerTo), 'an answer to each subscribe');
  // A repeat of a confirmed subscription is not answered again.
  send('subscribe', own);
  await until(5000, () => frames.some((f) => f.frame.type === 'ping'), 'a ping');
  const ping = frames.find((f) => f.frame.type === 'ping');
  report({
    protocol: socket.protocol,
    first: frames[0].frame,
    anyBinary: frames.some((f) => f.binary),
    answers: Object.fromEntries(
      [
        ['own', own],
        ['foreign', foreign],
        ['unknown', unknown],
        ['otherChannel', otherChannel],
        ['notJson', notJson],
      ].map(([name, identifier]) => [name, answerTo(identifier)]),
    ),
    confirmations: frames.filter((f) => f.frame.type === 'confirm_subscription').length,
    ping: ping.frame,
    pingAfterMs: ping.at - opened,
  });
  socket.close();
});
