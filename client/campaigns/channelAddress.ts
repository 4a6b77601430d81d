import { insideShell } from '../core/bridge';
import { serviceHost, wsOrigin } from '../core/host';
import { readSetting } from '../core/settings';

/**
 * The campaign channel's address on a host: "ws" for the service's loopback address, "wss"
 * everywhere else, so the token on the address never crosses a network in the clear. The
 * token rides on the address because a browser cannot set headers on a WebSocket.
 */
export function channelUrl(host: string, token: string): string {
  return `${wsOrigin(host)}/cable?access_token=${encodeURIComponent(token)}`;
}

/** The same-origin address when the page came from the service itself (browser, Mini App). */
export function sameOriginChannelUrl(location: Pick<Location, 'protocol' | 'host'>, token: string): string {
  const scheme = location.protocol === 'https:' ? 'wss' : 'ws';
  return `${scheme}://${location.host}/cable?access_token=${encodeURIComponent(token)}`;
}

/**
 * Inside the shell the channel goes to the region chosen at sign-in, else to the root host;
 * without it, to the origin every other request of the page goes to.
 */
export async function campaignChannelUrl(token: string, rootHost: string): Promise<string> {
  if (!insideShell()) return sameOriginChannelUrl(window.location, token);
  const [stored, chosen] = await Promise.all([readSetting('TomewrightHost'), serviceHost()]);
  // serviceHost() refuses a stored value that is not a bare host; then the root host applies.
  const host = stored && stored === chosen ? stored : rootHost;
  return channelUrl(host, token);
}
