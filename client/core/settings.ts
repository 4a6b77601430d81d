import { shellBridge } from './bridge';

/** Every key the client keeps on the device. */
export type SettingKey =
  | 'TomewrightAccessToken'
  | 'ColorSchema'
  | 'ShowNavigation'
  | 'TomewrightHost'
  | 'UserCredentials'
  | 'DhDicesSettings'
  | 'DistanceSettings'
  | 'FeaturesFiltersStatus'
  | 'DndStaticSettings'
  | 'DaggerheartStaticSettings'
  | `activeSpellClass-${string}-v2`;

const storeFile = { path: 'settings.json' };

/** The stored value, or null when nothing is stored or the store cannot be read. */
export async function readSetting(key: SettingKey): Promise<string | null> {
  const bridge = shellBridge();
  try {
    if (!bridge) return window.localStorage.getItem(key);
    await bridge.invoke('store:load', storeFile);
    const value = await bridge.invoke('store:get', { ...storeFile, key });
    return typeof value === 'string' ? value : null;
  } catch (error) {
    console.error(`Reading the setting ${key} failed:`, errorMessage(error));
    return null;
  }
}

/** Stores the value (null removes it). A failure is logged and leaves the previous value. */
export async function writeSetting(key: SettingKey, value: string | null): Promise<void> {
  const bridge = shellBridge();
  try {
    if (!bridge) {
      if (value === null) window.localStorage.removeItem(key);
      else window.localStorage.setItem(key, value);
      return;
    }
    await bridge.invoke('store:load', storeFile);
    await bridge.invoke('store:set', { ...storeFile, key, value });
    await bridge.invoke('store:save', storeFile);
  } catch (error) {
    console.error(`Writing the setting ${key} failed:`, errorMessage(error));
  }
}

export function errorMessage(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}
