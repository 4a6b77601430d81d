import { fireEvent, render, screen, waitFor } from '@solidjs/testing-library';
import { createSignal } from 'solid-js';
import { afterEach, describe, expect, it } from 'vitest';
import { fakeFetch, jsonResponse } from '../../testing/fakeShell';
import { withProviders } from '../../testing/providers';
import { Notes } from './Notes';

let restore: (() => void) | undefined;
afterEach(() => restore?.());

const note = (id: number, title: string) => ({ id, title, value: title, markdown_value: `<p>${title}</p>` });

describe('notes', () => {
  it('reloads for another owner and drops a late reply meant for the previous one', async () => {
    let releaseFirst: (response: Response) => void = () => {};
    const fake = fakeFetch((address) => {
      if (address.includes('/frontend/campaigns/a1/notes.json')) {
        return new Promise<Response>((resolve) => {
          releaseFirst = resolve;
        });
      }
      return jsonResponse({ notes: [note(2, 'Second campaign')] });
    });
    restore = fake.restore;
    const [owner, setOwner] = createSignal('a1');
    render(withProviders(() => <Notes kind="campaigns" ownerId={owner()} />).wrapped);
    await waitFor(() => expect(fake.requests).toHaveLength(1));
    setOwner('b2');
    await screen.findByText('Second campaign');
    releaseFirst(jsonResponse({ notes: [note(1, 'First campaign')] }));
    await new Promise((r) => setTimeout(r, 20));
    expect(screen.queryByText('First campaign')).toBeNull();
    expect(fake.requests.map(({ url }) => new URL(url, 'http://x').pathname)).toEqual([
      '/frontend/campaigns/a1/notes.json',
      '/frontend/campaigns/b2/notes.json',
    ]);
  });

  it('keeps the editor and its text when saving fails', async () => {
    const fake = fakeFetch((_address, init) =>
      init.method === 'POST'
        ? jsonResponse({ errors_list: ['Title is too long'] }, 422)
        : jsonResponse({ notes: [] }),
    );
    restore = fake.restore;
    render(withProviders(() => <Notes ownerId="7" />).wrapped);
    fireEvent.click(await screen.findByRole('button', { name: 'Add new note' }));
    fireEvent.input(screen.getByLabelText('Title'), { target: { value: 'Plans' } });
    fireEvent.click(await screen.findByRole('button', { name: 'Save' }));
    await screen.findByText('Title is too long');
    expect((screen.getByLabelText('Title') as HTMLInputElement).value).toBe('Plans');
    const sent = fake.requests.find(({ init }) => init.method === 'POST');
    expect(JSON.parse(String(sent?.init.body))).toEqual({ note: { title: 'Plans', value: '' } });
  });
});
