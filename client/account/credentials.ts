import { shellBridge } from '../core/bridge';
import { readSetting, writeSetting } from '../core/settings';

export interface Credentials {
  username: string;
  password: string;
}

function asCredentials(value: unknown): Partial<Credentials> | null {
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return null;
  const record = value as Record<string, unknown>;
  const result: Partial<Credentials> = {};
  if (typeof record.username === 'string') result.username = record.username;
  if (typeof record.password === 'string') result.password = record.password;
  return result;
}

/**
 * Older builds kept the remembered sign-in as clear text in the settings file. Such a record
 * is read once, moved into the shell's protected storage and removed from the settings,
 * so the password does not stay readable on disk.
 */
async function takeLegacyRecord(): Promise<Partial<Credentials> | null> {
  const stored = await readSetting('UserCredentials');
  if (stored === null) return null;
  let parsed: Partial<Credentials> | null = null;
  try {
    parsed = asCredentials(JSON.parse(stored));
  } catch {
    parsed = null;
  }
  const bridge = shellBridge();
  if (bridge && parsed?.username !== undefined && parsed.password !== undefined) {
    try {
      const existing = asCredentials(await bridge.invoke('credentials:get'));
      if (!existing)
        await bridge.invoke('credentials:set', { username: parsed.username, password: parsed.password });
    } catch (error) {
      // Keep the record where it is rather than lose it; the move is tried again next time.
      console.error('Moving the remembered sign-in into protected storage failed:', error);
      return parsed;
    }
  }
  await writeSetting('UserCredentials', null);
  return parsed;
}

/** The remembered user name and password, either of which may be missing. */
export async function readRememberedCredentials(): Promise<Partial<Credentials> | null> {
  const legacy = await takeLegacyRecord();
  const bridge = shellBridge();
  if (!bridge) return legacy;
  try {
    return asCredentials(await bridge.invoke('credentials:get')) ?? legacy;
  } catch (error) {
    console.error('Reading the remembered sign-in failed:', error);
    return legacy;
  }
}

/** Remembers the sign-in inside the shell, or forgets it when `credentials` is null. */
export async function rememberCredentials(credentials: Credentials | null): Promise<void> {
  const bridge = shellBridge();
  if (!bridge) return;
  try {
    if (credentials) await bridge.invoke('credentials:set', { ...credentials });
    else await bridge.invoke('credentials:clear');
  } catch (error) {
    console.error('Storing the remembered sign-in failed:', error);
  }
}
