import { createConsumer } from '@rails/actioncable';
import { formatRollMessage } from './rollMessages';

export const campaignChannelName = 'CampaignChannel';

export interface CampaignChannel {
  /** Unsubscribes and closes the socket for good. */
  close(): void;
}

/** The parts of the library's connection that the adjustment below touches. */
interface CableConnection {
  webSocket?: WebSocket;
  monitor: { stop(): void };
  isState(...states: string[]): boolean;
  close(options?: { allowReconnect: boolean }): unknown;
}

/**
 * The library leaves a socket that is still connecting alone when asked to close it. Then a
 * reopen after a stale poll cannot replace a connect that hangs, and leaving the tab while
 * connecting keeps a socket that opens afterwards. Closing it as well fixes both.
 */
function closeConnectingSockets(connection: CableConnection) {
  const closeOpenSocket = connection.close.bind(connection);
  connection.close = (options = { allowReconnect: true }) => {
    if (!connection.isState('connecting')) return closeOpenSocket(options);
    if (!options.allowReconnect) connection.monitor.stop();
    connection.webSocket?.close();
    return undefined;
  };
}

/**
 * Connects to the campaign channel and hands every delivered roll message, as markup, to
 * `onMessage`; `onGivenUp` is told when the service turned the connection or the subscription
 * away for good. The library keeps the socket alive: it resubscribes after each welcome,
 * retries an unconfirmed subscribe every 500 ms and reopens a stale connection.
 */
export function openCampaignChannel(
  url: string,
  campaignId: string | number,
  onMessage: (markup: string) => void,
  onGivenUp: () => void = () => {},
): CampaignChannel {
  const consumer = createConsumer(url);
  closeConnectingSockets((consumer as unknown as { connection: CableConnection }).connection);
  let closing = false;
  const subscription = consumer.subscriptions.create(
    { channel: campaignChannelName, campaign_id: campaignId },
    {
      received(data: unknown) {
        const markup = formatRollMessage(data);
        if (markup !== undefined) onMessage(markup);
      },
      // The service refused the token ("unauthorized", no reconnect) or the campaign: the
      // library stops trying, and only a new opening of the tab would try again.
      disconnected({ willAttemptReconnect }: { willAttemptReconnect: boolean }) {
        if (!willAttemptReconnect && !closing) onGivenUp();
      },
      rejected() {
        onGivenUp();
      },
    },
  );
  return {
    close() {
      closing = true;
      subscription.unsubscribe();
      consumer.disconnect();
    },
  };
}
