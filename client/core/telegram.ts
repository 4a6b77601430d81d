interface TelegramWindow {
  Telegram?: { WebApp?: { initData?: unknown } };
}

/**
 * The Mini App's init data, or an empty text outside Telegram. Telegram's own script
 * exposes it on its WebApp object; without that script the launch parameters in the
 * address fragment carry the same text.
 */
export function telegramInitData(): string {
  const fromObject = (window as TelegramWindow).Telegram?.WebApp?.initData;
  if (typeof fromObject === 'string' && fromObject) return fromObject;
  const fragment = window.location.hash.replace(/^#/, '');
  if (!fragment) return '';
  return new URLSearchParams(fragment).get('tgWebAppData') ?? '';
}

/**
 * The text the service checks the init data's hash against: every decoded pair but
 * `hash`, written as name=value, sorted, one per line.
 */
export function telegramCheck(initData: string): { check_string: string; hash: string } {
  const params = new URLSearchParams(initData);
  const lines: string[] = [];
  for (const [name, value] of params) {
    if (name !== 'hash') lines.push(`${name}=${value}`);
  }
  lines.sort();
  return { check_string: lines.join('\n'), hash: params.get('hash') ?? '' };
}
