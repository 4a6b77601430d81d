import { afterEach, describe, expect, it } from 'vitest';
import { fakeFetch, fakeShell, jsonResponse } from '../testing/fakeShell';
import {
  handleReply,
  internalErrorMessage,
  isSuccessReply,
  jsonRequestOptions,
  multipartRequestOptions,
  serviceDownload,
  serviceRequest,
} from './api';
import { writeSetting } from './settings';

let cleanup: Array<() => void> = [];
afterEach(() => {
  for (const undo of cleanup) undo();
  cleanup = [];
  localStorage.clear();
});

function withFetch(handler: Parameters<typeof fakeFetch>[0]) {
  const fake = fakeFetch(handler);
  cleanup.push(fake.restore);
  return fake;
}

function withShell(settings: Record<string, string> = {}, platform = 'macos') {
  const shell = fakeShell({ settings, platform });
  shell.install();
  cleanup.push(shell.uninstall);
  return shell;
}

describe('addresses', () => {
  it.each([
    [
      'browser, plain path',
      false,
      {},
      '/frontend/characters.json',
      '/frontend/characters.json?platform=web&version=0.4.36',
    ],
    [
      'browser, path with a query',
      false,
      {},
      '/frontend/dnd5/items.json?homebrew=1',
      '/frontend/dnd5/items.json?homebrew=1&platform=web&version=0.4.36',
    ],
    [
      'shell without a stored host',
      true,
      {},
      '/frontend/characters.json',
      'https://eu.test/frontend/characters.json?platform=macos&version=0.4.36',
    ],
    [
      'shell after the RU region was chosen',
      true,
      { TomewrightHost: 'ru.test' },
      '/frontend/dnd5/items.json?homebrew=1',
      'https://ru.test/frontend/dnd5/items.json?homebrew=1&platform=macos&version=0.4.36',
    ],
    [
      'shell with a loopback host',
      true,
      { TomewrightHost: '127.0.0.1:8766' },
      '/frontend/users/info.json',
      'http://127.0.0.1:8766/frontend/users/info.json?platform=macos&version=0.4.36',
    ],
    [
      'shell with a stored value that is not a host',
      true,
      { TomewrightHost: 'evil.test/steal?x=' },
      '/frontend/users/info.json',
      'https://eu.test/frontend/users/info.json?platform=macos&version=0.4.36',
    ],
  ])('%s', async (_name, shell, settings, path, expected) => {
    if (shell) withShell(settings);
    const fake = withFetch(() => jsonResponse({}));
    await serviceRequest(path, jsonRequestOptions('GET', 't'));
    expect(fake.requests[0]?.url).toBe(expected);
  });

  it('reads the host anew for every request', async () => {
    withShell();
    const fake = withFetch(() => jsonResponse({}));
    await serviceRequest('/frontend/a.json', jsonRequestOptions('GET', 't'));
    await writeSetting('TomewrightHost', 'ru.test');
    await serviceRequest('/frontend/a.json', jsonRequestOptions('GET', 't'));
    expect(fake.requests.map((r) => new URL(r.url).host)).toEqual(['eu.test', 'ru.test']);
  });
});

describe('replies', () => {
  const failure = { errors_list: [internalErrorMessage] };
  it.each([
    ['a 401 reply', () => jsonResponse({ errors_list: ['Forbidden'] }, 401), { status: 401, ...failure }],
    ['a 401 reply without a body', () => new Response('', { status: 401 }), { status: 401, ...failure }],
    [
      'a 422 reply with its own messages',
      () => jsonResponse({ errors_list: ['Name is taken'] }, 422),
      { errors_list: ['Name is taken'] },
    ],
    ['a 500 reply that is not JSON', () => new Response('<h1>oops</h1>', { status: 500 }), failure],
    ['a JSON reply that is not an object', () => jsonResponse([1, 2]), failure],
    ['a network failure', () => Promise.reject(new TypeError('Failed to fetch')), failure],
    ['a success', () => jsonResponse({ characters: [] }), { characters: [] }],
  ])('%s', async (_name, answer, expected) => {
    withFetch(answer);
    expect(await serviceRequest('/frontend/x.json', jsonRequestOptions('GET', 't'))).toEqual(expected);
  });
});

describe('request options', () => {
  it('never gives a GET a body and writes the token, or null, into the header', () => {
    expect(jsonRequestOptions('GET', 'abc', { a: 1 })).toEqual({
      method: 'GET',
      headers: { 'Content-Type': 'application/json', Authorization: 'Bearer abc' },
    });
    expect(jsonRequestOptions('POST', null, { a: 1 })).toEqual({
      method: 'POST',
      headers: { 'Content-Type': 'application/json', Authorization: 'Bearer null' },
      body: '{"a":1}',
    });
    expect(jsonRequestOptions('DELETE', 'abc').body).toBeUndefined();
  });

  it('leaves the multipart content type to the transport', async () => {
    const form = new FormData();
    form.append('name', 'Aria');
    const options = multipartRequestOptions('PATCH', 'abc', form);
    expect(options.headers).toEqual({ Authorization: 'Bearer abc' });
    const fake = withFetch(() => jsonResponse({}));
    await serviceRequest('/frontend/x.json', options);
    expect(new Headers(fake.requests[0]?.init.headers).has('Content-Type')).toBe(false);
    expect(fake.requests[0]?.init.body).toBe(form);
  });
});

describe('success test and dispatch', () => {
  it.each([
    [{ characters: [] }, true],
    [{ errors_list: [] }, false],
    [{ error: 'Not found' }, false],
  ])('%j is a success: %s', (reply, success) => {
    expect(isSuccessReply(reply)).toBe(success);
    const seen: string[] = [];
    handleReply(
      reply,
      () => seen.push('success'),
      () => seen.push('failure'),
    );
    handleReply(reply, () => seen.push('success only'));
    expect(seen).toEqual(success ? ['success', 'success only'] : ['failure']);
  });
});

describe('downloads', () => {
  it('fetches the plain path without a token or query and hands back an object address', async () => {
    withShell({ TomewrightHost: 'ru.test' });
    const fake = withFetch(() => new Response('%PDF-1.7'));
    const created: Blob[] = [];
    const original = URL.createObjectURL;
    cleanup.push(() => {
      URL.createObjectURL = original;
    });
    URL.createObjectURL = (blob: Blob) => {
      created.push(blob);
      return 'blob:local/1';
    };
    expect(await serviceDownload('/en/characters/5.pdf')).toBe('blob:local/1');
    expect(fake.requests[0]?.url).toBe('https://ru.test/en/characters/5.pdf');
    expect(new Headers(fake.requests[0]?.init.headers).has('Authorization')).toBe(false);
    expect(created[0]?.size).toBe(8);
  });

  it.each([
    ['a 404', () => new Response('missing', { status: 404 })],
    ['a network failure', () => Promise.reject(new TypeError('offline'))],
  ])('turns %s into the generic failure without a status', async (_name, answer) => {
    withFetch(answer);
    expect(await serviceDownload('/en/characters/5.pdf')).toEqual({ errors_list: [internalErrorMessage] });
  });
});
