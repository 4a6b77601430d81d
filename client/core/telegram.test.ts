import { afterEach, describe, expect, it } from 'vitest';
import { telegramCheck, telegramInitData } from './telegram';

describe('Telegram init data', () => {
  afterEach(() => {
    delete (window as { Telegram?: unknown }).Telegram;
    window.location.hash = '';
  });

  it('builds the check string from decoded pairs, sorted, one line feed between, hash apart and unchanged', () => {
    const initData = 'user=%7B%22id%22%3A42%7D&auth_date=1700000000&hash=ab%2Bcd';
    expect(telegramCheck(initData)).toEqual({
      check_string: 'auth_date=1700000000\nuser={"id":42}',
      hash: 'ab+cd',
    });
  });

  it('reads the init data from the WebApp object, else from the launch parameters, else nothing', () => {
    expect(telegramInitData()).toBe('');
    window.location.hash = `#tgWebAppData=${encodeURIComponent('auth_date=1&hash=x')}&tgWebAppVersion=7.0`;
    expect(telegramInitData()).toBe('auth_date=1&hash=x');
    (window as { Telegram?: unknown }).Telegram = { WebApp: { initData: 'auth_date=2&hash=y' } };
    expect(telegramInitData()).toBe('auth_date=2&hash=y');
  });
});
