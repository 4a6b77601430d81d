import { fireEvent, render, screen, waitFor, within } from '@solidjs/testing-library';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { SessionInputs } from '../core/session';
import { fakeFetch, fakeShell, jsonResponse } from '../testing/fakeShell';
import { withProviders } from '../testing/providers';
import CharactersSection from './CharactersSection';

type Handler = (url: URL, init: RequestInit) => Response | Promise<Response>;

let undo: Array<() => void> = [];
afterEach(() => {
  for (const step of undo) step();
  undo = [];
});

const writeText = vi.fn(async (_text: string) => {});
beforeEach(() => {
  writeText.mockClear();
  Object.defineProperty(navigator, 'clipboard', { configurable: true, value: { writeText } });
});

const characters = [
  {
    id: 1,
    provider: 'dnd5',
    name: 'Bruenor',
    level: 4,
    race: 'dwarf',
    subrace: 'mountain_dwarf',
    classes: { fighter: 4 },
  },
  { id: 2, provider: 'fate', name: 'Ann', level: 1 },
  {
    id: 3,
    provider: 'daggerheart',
    name: 'Vex',
    level: 2,
    names: { ancestry_name: 'Clank', subclass_names: { Troubadour: 2 } },
  },
];

/** A service answering the list, the homebrew list and whatever `extra` handles. */
function service(
  extra: Handler = () => jsonResponse({ errors_list: ['unexpected'] }, 422),
  list = characters,
) {
  const fake = fakeFetch((address, init) => {
    const url = new URL(address, 'http://client.test');
    if (url.pathname === '/frontend/characters.json' && (init.method ?? 'GET') === 'GET') {
      return jsonResponse({ characters: list });
    }
    if (url.pathname === '/frontend/homebrews.json') return jsonResponse({ daggerheart: {}, dnd2024: {} });
    return extra(url, init);
  });
  undo.push(fake.restore);
  return fake;
}

function open(session: SessionInputs = {}) {
  const providers = withProviders(() => <CharactersSection />, {
    session: { accessToken: 'token', ...session },
  });
  render(providers.wrapped);
  return providers.session();
}

/** The list is up and the dictionary loaded (the summary's first word comes from it). */
const ready = () => screen.findByText('Level 2 | Clank', {}, { timeout: 5000 });

const item = (name: string) => screen.getByText(name).closest('li') as HTMLElement;
const menu = (name: string) => {
  fireEvent.click(within(item(name)).getByRole('button', { name: `Actions: ${name}` }));
  return within(item(name))
    .queryAllByRole('menuitem')
    .map((entry) => entry.textContent);
};

describe('characters list', () => {
  it('waits for both the list and the homebrew data before showing anything', async () => {
    let answerHomebrew: (response: Response) => void = () => {};
    const fake = fakeFetch((address) =>
      address.includes('homebrews')
        ? new Promise<Response>((resolve) => {
            answerHomebrew = resolve;
          })
        : jsonResponse({ characters }),
    );
    undo.push(fake.restore);
    open();
    expect(await screen.findByText(/^Loading/)).toBeTruthy();
    await waitFor(() => expect(fake.requests).toHaveLength(2));
    expect(screen.queryByText('Bruenor')).toBeNull();
    answerHomebrew(jsonResponse({ errors_list: ['down'] }, 500));
    // A failed homebrew list only means no homebrew: the list still shows.
    expect(await screen.findByText('Bruenor')).toBeTruthy();
  });

  it('keeps the loading indicator when the list fails', async () => {
    const fake = fakeFetch((address) =>
      address.includes('homebrews') ? jsonResponse({}) : new Response('not json', { status: 500 }),
    );
    undo.push(fake.restore);
    open();
    await waitFor(() => expect(fake.requests).toHaveLength(2));
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(screen.getByText(/^Loading/)).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Create new character' })).toBeNull();
  });

  it('shows the summaries, filters by the systems present and highlights the open character', async () => {
    service();
    const session = open();
    await ready();
    expect(within(item('Bruenor')).getByText('Level 4 | Mountain dwarf')).toBeTruthy();
    expect(within(item('Vex')).getByText('Troubadour')).toBeTruthy();
    expect(within(item('Ann')).getAllByText('', { selector: '.character-line' })).toHaveLength(2);
    expect(screen.getAllByRole('tab').map((tab) => tab.textContent)).toEqual([
      'All',
      'D&D 5',
      'Daggerheart',
      'Fate',
    ]);
    fireEvent.click(screen.getByRole('tab', { name: 'Fate' }));
    expect(screen.queryByText('Bruenor')).toBeNull();
    expect(screen.getByText('Ann')).toBeTruthy();
    fireEvent.click(screen.getByRole('tab', { name: 'All' }));

    fireEvent.click(within(item('Vex')).getByText('Vex'));
    expect(session.state.activePage).toBe('character');
    expect(session.state.activePageParams).toEqual({ id: 3 });
    expect(item('Vex').classList.contains('active')).toBe(true);
    expect(item('Bruenor').classList.contains('active')).toBe(false);
    // A campaign with the same id is not this character.
    session.navigate('campaign', { id: 3 });
    expect(item('Vex').classList.contains('active')).toBe(false);
  });

  it('offers each system its menu entries, PDF only outside the shell', async () => {
    service();
    open();
    await ready();
    expect(menu('Bruenor')).toEqual(['Delete', 'PDF']);
    expect(menu('Ann')).toEqual(['Delete']);
    expect(menu('Vex')).toEqual(['Delete', 'Reset', 'Share', 'PDF']);
  });

  it('offers no PDF inside the shell', async () => {
    const shell = fakeShell();
    shell.install();
    undo.push(shell.uninstall);
    service();
    open();
    await ready();
    expect(menu('Vex')).toEqual(['Delete', 'Reset', 'Share']);
  });

  it('deletes after confirmation and closes whatever page was open', async () => {
    const fake = service((url, init) =>
      init.method === 'DELETE' && url.pathname === '/frontend/characters/3.json'
        ? jsonResponse({ result: 'ok' })
        : jsonResponse({ errors_list: ['unexpected'] }, 422),
    );
    const session = open();
    await screen.findByText('Vex');
    session.navigate('character', { id: 3 });
    menu('Vex');
    fireEvent.click(within(item('Vex')).getByRole('menuitem', { name: 'Delete' }));
    const dialog = await screen.findByRole('dialog', { name: 'Deleting character' });
    expect(within(dialog).getByText('Are you sure need to remove this character?')).toBeTruthy();
    fireEvent.click(within(dialog).getByRole('button', { name: 'Delete' }));
    await waitFor(() => expect(screen.queryByText('Vex')).toBeNull());
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(session.state.activePage).toBeNull();
    expect(fake.requests.filter((request) => request.init.method === 'DELETE')).toHaveLength(1);
  });

  it('keeps the dialog and the character when the service refuses the deletion', async () => {
    service(() => jsonResponse({ errors_list: ['Character is not found'] }, 404));
    const session = open();
    await screen.findByText('Ann');
    session.navigate('character', { id: 2 });
    menu('Ann');
    fireEvent.click(within(item('Ann')).getByRole('menuitem', { name: 'Delete' }));
    fireEvent.click(within(await screen.findByRole('dialog')).getByRole('button', { name: 'Delete' }));
    expect(await screen.findByText('Character is not found')).toBeTruthy();
    expect(screen.getByRole('dialog')).toBeTruthy();
    expect(screen.getByText('Ann')).toBeTruthy();
    expect(session.state.activePage).toBe('character');
  });

  it('resets after confirmation and loads the list again', async () => {
    let reloaded = false;
    const fake = service((url, init) => {
      if (init.method === 'POST' && url.pathname === '/frontend/characters/3/reset.json') {
        reloaded = true;
        return jsonResponse({ result: 'ok' });
      }
      return jsonResponse({ errors_list: ['unexpected'] }, 422);
    });
    const original = globalThis.fetch;
    globalThis.fetch = (async (input: RequestInfo | URL, init?: RequestInit) => {
      // After the reset the list answers with the character back at level 1.
      if (reloaded && String(input).startsWith('/frontend/characters.json')) {
        return jsonResponse({ characters: [{ ...characters[2], level: 1 }] });
      }
      return original(input, init);
    }) as typeof fetch;
    undo.push(() => {
      globalThis.fetch = original;
    });
    open();
    await screen.findByText('Vex');
    menu('Vex');
    fireEvent.click(within(item('Vex')).getByRole('menuitem', { name: 'Reset' }));
    const dialog = await screen.findByRole('dialog', { name: 'Reseting character' });
    expect(within(dialog).getByText("Only character's equipment will not be reset.")).toBeTruthy();
    fireEvent.click(within(dialog).getByRole('button', { name: 'Reset' }));
    expect(await screen.findByText('Level 1 | Clank')).toBeTruthy();
    expect(screen.queryByText('Bruenor')).toBeNull();
    expect(fake.requests.some((request) => request.init.body !== undefined)).toBe(false);
  });

  it('copies the share link on the root host', async () => {
    service();
    open({ rootHost: 'tomes.example' });
    await ready();
    menu('Vex');
    fireEvent.click(within(item('Vex')).getByRole('menuitem', { name: 'Share' }));
    expect(await screen.findByText('Copied, you can share copied value')).toBeTruthy();
    expect(writeText).toHaveBeenCalledWith('https://tomes.example/characters/3.json');
  });

  it("lets an administrator find a character by id and appends it, named from its system's tables", async () => {
    const fake = service((url) =>
      url.pathname === '/frontend/characters/..%2Fusers.json'
        ? jsonResponse({ character: { id: 99, provider: 'fallout', name: 'Kal', level: 2, origin: 'ghoul' } })
        : jsonResponse({ errors_list: ['unexpected'] }, 422),
    );
    open({ isAdmin: true });
    await ready();
    fireEvent.input(screen.getByPlaceholderText('Character id'), { target: { value: '../users' } });
    fireEvent.click(screen.getByRole('button', { name: 'Find' }));
    expect(await screen.findByText('Kal')).toBeTruthy();
    expect(within(item('Kal')).getByText('Level 2 | Ghoul')).toBeTruthy();
    expect(screen.getAllByRole('listitem').at(-1)?.textContent).toContain('Kal');
    expect(fake.requests.at(-1)?.url).toContain('/frontend/characters/..%2Fusers.json');
  });

  it('shows no find field to other users', async () => {
    service();
    open();
    await screen.findByText('Vex');
    expect(screen.queryByPlaceholderText('Character id')).toBeNull();
  });
});
