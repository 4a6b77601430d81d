import { shellBridge } from '../core/bridge';
import { defaultServiceHost, httpOrigin } from '../core/host';

/** The settings menu's five community links; their addresses are build settings. */
export const communityLinks = __TOMEWRIGHT_COMMUNITY_LINKS__;

const botCommandsPath = '/frontend/bot-commands';

/**
 * The service's page listing the bot commands: on the default service host inside the shell,
 * beside the page itself in a browser, where the service serves the client.
 */
export function botCommandsAddress(): string {
  return shellBridge() ? `${httpOrigin(defaultServiceHost)}${botCommandsPath}` : botCommandsPath;
}

const webAddress = /^(https?:|mailto:|tel:)/i;

/**
 * Opens an outside page in the system browser: through the shell's link opener inside the
 * shell, in a new browser tab elsewhere. Only web, mail and phone addresses are opened.
 */
export async function openOutsideLink(url: string): Promise<void> {
  if (!webAddress.test(url)) return;
  const bridge = shellBridge();
  if (!bridge) {
    window.open(url, '_blank', 'noopener,noreferrer');
    return;
  }
  try {
    await bridge.invoke('opener:open_url', { url });
  } catch (error) {
    console.error('Opening the link failed:', error);
  }
}

/** Starts the client over from its start address, with a fresh session. */
export function reloadClient(): void {
  window.location.assign('/');
}
