import { readSetting } from './settings';

export const euRegionHost: string = __TOMEWRIGHT_EU_HOST__;
export const ruRegionHost: string = __TOMEWRIGHT_RU_HOST__;
export const defaultServiceHost: string = __TOMEWRIGHT_DEFAULT_HOST__;

/** The host chosen at sign-in, read anew each time so a new choice applies to the next request. */
export async function serviceHost(): Promise<string> {
  const stored = await readSetting('TomewrightHost');
  // A value that is not a bare host (and port) could redirect the path of every request.
  return stored && hostPattern.test(stored) ? stored : defaultServiceHost;
}

const hostPattern =
  /^(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?(?:\.[a-z0-9](?:[a-z0-9-]*[a-z0-9])?)*|\[[0-9a-f:.]+\])(?::\d{1,5})?$/i;

const loopback = /^(localhost|127(?:\.\d{1,3}){3}|\[::1\])(?::\d+)?$/i;

/**
 * The service's local addresses speak plain HTTP (and WS); everything else is reached
 * over TLS only, so a token never crosses the network in the clear.
 */
export function isLoopbackHost(host: string): boolean {
  return loopback.test(host);
}

export function httpOrigin(host: string): string {
  return `${isLoopbackHost(host) ? 'http' : 'https'}://${host}`;
}

export function wsOrigin(host: string): string {
  return `${isLoopbackHost(host) ? 'ws' : 'wss'}://${host}`;
}
