import { shellBridge } from './bridge';

const platforms = ['linux', 'macos', 'windows', 'android', 'ios'] as const;
export type OsPlatform = (typeof platforms)[number];

/** The shell's OS platform; null without the shell or when the shell cannot tell. */
export async function osPlatform(): Promise<OsPlatform | null> {
  const bridge = shellBridge();
  if (!bridge) return null;
  try {
    const value = await bridge.invoke('os:platform');
    return (platforms as readonly unknown[]).includes(value) ? (value as OsPlatform) : null;
  } catch (error) {
    console.error('Asking the shell for the platform failed:', error);
    return null;
  }
}
