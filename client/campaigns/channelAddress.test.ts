import { describe, expect, it } from 'vitest';
import { fakeShell } from '../testing/fakeShell';
import { campaignChannelUrl, channelUrl, sameOriginChannelUrl } from './channelAddress';

describe('campaign channel address', () => {
  it.each([
    ['127.0.0.1:8765', 'ws://127.0.0.1:8765/cable?access_token=abc'],
    ['127.3.0.9', 'ws://127.3.0.9/cable?access_token=abc'],
    ['localhost:3000', 'ws://localhost:3000/cable?access_token=abc'],
    ['[::1]:8766', 'ws://[::1]:8766/cable?access_token=abc'],
    ['eu.tomewright.test', 'wss://eu.tomewright.test/cable?access_token=abc'],
    // Only the loopback network is plain text: neighbours on a LAN and look-alike names are not.
    ['192.168.1.20:8765', 'wss://192.168.1.20:8765/cable?access_token=abc'],
    ['localhost.example.test', 'wss://localhost.example.test/cable?access_token=abc'],
  ])('%s → %s', (host, url) => {
    expect(channelUrl(host, 'abc')).toBe(url);
  });

  it('encodes the token so it cannot add members to the query', () => {
    expect(channelUrl('127.0.0.1:8765', 'a+b/c=&x=1')).toBe(
      'ws://127.0.0.1:8765/cable?access_token=a%2Bb%2Fc%3D%26x%3D1',
    );
  });

  it('follows the page when it was served by the service itself', () => {
    expect(sameOriginChannelUrl({ protocol: 'http:', host: '192.168.1.20:8765' }, 't')).toBe(
      'ws://192.168.1.20:8765/cable?access_token=t',
    );
    expect(sameOriginChannelUrl({ protocol: 'https:', host: 'app.tomewright.test' }, 't')).toBe(
      'wss://app.tomewright.test/cable?access_token=t',
    );
  });
});

describe('campaign channel address inside the shell', () => {
  it.each([
    [{ TomewrightHost: 'ru.tomewright.test' }, 'wss://ru.tomewright.test/cable?access_token=t'],
    [{ TomewrightHost: '127.0.0.1:8766' }, 'ws://127.0.0.1:8766/cable?access_token=t'],
    // Nothing stored, or something that is not a host: the root host.
    [{}, 'wss://root.tomewright.test/cable?access_token=t'],
    [{ TomewrightHost: 'evil.test/steal?x=' }, 'wss://root.tomewright.test/cable?access_token=t'],
  ])('with %j stored → %s', async (settings, url) => {
    const shell = fakeShell({ settings });
    shell.install();
    try {
      expect(await campaignChannelUrl('t', 'root.tomewright.test')).toBe(url);
    } finally {
      shell.uninstall();
    }
  });

  it('uses the page origin in a browser', async () => {
    expect(await campaignChannelUrl('t', 'root.tomewright.test')).toBe(
      `ws://${window.location.host}/cable?access_token=t`,
    );
  });
});
