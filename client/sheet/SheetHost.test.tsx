import { render, screen, waitFor } from '@solidjs/testing-library';
import { createSignal } from 'solid-js';
import { afterEach, describe, expect, it } from 'vitest';
import { fakeFetch, jsonResponse } from '../testing/fakeShell';
import { withProviders } from '../testing/providers';
import SheetHost from './SheetHost';

let restore: (() => void) | undefined;
afterEach(() => restore?.());

/** Answers character fetches from `records`; an id listed in `held` waits until released. */
function service(records: Record<string, object | Response>) {
  const held = new Map<string, () => void>();
  const fake = fakeFetch(async (address) => {
    const id = /\/frontend\/characters\/([^/]+)\.json/.exec(
      new URL(address, 'http://client.test').pathname,
    )?.[1];
    const answer = id === undefined ? undefined : records[id];
    if (id?.startsWith('slow')) await new Promise<void>((release) => held.set(id, release));
    if (answer instanceof Response) return answer;
    return answer ? jsonResponse({ character: answer }) : jsonResponse({ errors_list: ['Not found'] }, 404);
  });
  restore = fake.restore;
  return { fake, release: (id: string) => held.get(id)?.() };
}

function host(initial: string) {
  const [id, setId] = createSignal(initial);
  render(withProviders(() => <SheetHost params={{ id: id() }} onBack={() => {}} />).wrapped);
  return setId;
}

const title = () => document.querySelector('.page-header-title')?.textContent;

describe('the sheet host', () => {
  it('shows the character of the page id and drops a reply for an id the page has left', async () => {
    const { release } = service({
      a: { id: 'a', provider: 'fate', name: 'Ann' },
      slowB: { id: 'slowB', provider: 'fate', name: 'Bea' },
      c: { id: 'c', provider: 'dc20', name: 'Cid' },
    });
    const setId = host('a');
    await waitFor(() => expect(title()).toBe('Ann'));
    // The sheet is a chunk of its own: the first import in a cold test run can take a while.
    expect(await screen.findByRole('tab', { name: 'Aspects' }, { timeout: 5000 })).toBeTruthy();
    setId('slowB');
    setId('c');
    await waitFor(() => expect(title()).toBe('Cid'));
    release('slowB');
    await new Promise((done) => setTimeout(done, 20));
    expect(title()).toBe('Cid');
  });

  it('keeps the shown character when a fetch fails, and shows the errors', async () => {
    service({ a: { id: 'a', provider: 'fate', name: 'Ann' } });
    const setId = host('a');
    await waitFor(() => expect(title()).toBe('Ann'));
    setId('missing');
    expect(await screen.findByText('Not found')).toBeTruthy();
    expect(title()).toBe('Ann');
  });

  it('shows no sheet for a system it does not know', async () => {
    const { fake } = service({ x: { id: 'x', provider: 'chess', name: 'Rook' } });
    host('x');
    await waitFor(() => expect(title()).toBe('Rook'));
    expect(fake.requests).toHaveLength(1);
    expect(document.querySelector('.sheet')).toBeNull();
  });
});
