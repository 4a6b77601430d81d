import { shellBridge } from './bridge';
import type { ColorSchema } from './session';

const bodyId = 'tomewright_app_body';

/**
 * Inside the shell the whole page follows the scheme, system bars included; a
 * browser page keeps its own frame and only the Main layout switches.
 */
export function applyColorSchema(schema: ColorSchema): void {
  const bridge = shellBridge();
  if (!bridge) return;
  document.getElementById(bodyId)?.classList.toggle('dark-theme', schema === 'dark');
  // Bars exist on Android only; desktops reject the command, which changes nothing.
  bridge.invoke('bars:bar_color', { color: schema === 'dark' ? 'light' : 'dark' }).catch(() => {});
}

/** On Android the shell draws under the system bars, so the page pads itself by their height. */
export async function applyAndroidInsets(): Promise<void> {
  const bridge = shellBridge();
  if (!bridge) return;
  try {
    if ((await bridge.invoke('os:platform')) !== 'android') return;
    const insets = (await bridge.invoke('bars:insets')) as {
      adjustedInsetTop?: unknown;
      adjustedInsetBottom?: unknown;
    };
    const body = document.getElementById(bodyId);
    if (!body) return;
    if (typeof insets?.adjustedInsetTop === 'number') body.style.paddingTop = `${insets.adjustedInsetTop}px`;
    if (typeof insets?.adjustedInsetBottom === 'number')
      body.style.paddingBottom = `${insets.adjustedInsetBottom}px`;
  } catch (error) {
    console.error('Reading the screen insets failed:', error);
  }
}
