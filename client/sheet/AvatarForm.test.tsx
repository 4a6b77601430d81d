import { fireEvent, render, screen, waitFor } from '@solidjs/testing-library';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { fakeFetch, jsonResponse } from '../testing/fakeShell';
import { withProviders } from '../testing/providers';
import { AvatarForm } from './AvatarForm';

let restore: (() => void) | undefined;
afterEach(() => restore?.());

const vex = {
  id: 7,
  provider: 'daggerheart',
  name: 'Vex',
  heritage_name: 'Clank-elf',
  community: 'highborne',
};

function service(homebrew: unknown, update: () => Response = () => jsonResponse({})) {
  const fake = fakeFetch((address) => {
    const url = new URL(address, 'http://client.test');
    if (url.pathname === '/frontend/homebrews.json') return jsonResponse(homebrew);
    if (url.pathname === '/frontend/daggerheart/characters/7.json') return update();
    return jsonResponse({ errors_list: ['unexpected'] }, 422);
  });
  restore = fake.restore;
  return fake;
}

function open(character: Record<string, unknown>, options: Parameters<typeof withProviders>[1] = {}) {
  const merge = vi.fn();
  const character_ = { ...character } as typeof vex;
  render(
    withProviders(() => <AvatarForm character={character_} onReplaceCharacter={merge} />, options).wrapped,
  );
  return merge;
}

const sentForm = (fake: ReturnType<typeof service>) => {
  const request = fake.requests.find(({ init }) => init.method === 'PATCH');
  return request?.init.body as FormData;
};

describe('the avatar and name form', () => {
  it('offers the communities with the homebrew ones laid over the reference and sends only what changed', async () => {
    const fake = service({
      daggerheart: { communities: { highborne: { name: 'Sky Court' }, deepfolk: { name: 'Deepfolk' } } },
    });
    const merge = open(vex);
    await screen.findByText('Sky Court');
    fireEvent.click(screen.getByRole('button', { name: /^Community name/ }));
    const options = screen.getAllByRole('option').map((option) => option.textContent);
    expect(options).toContain('Deepfolk');
    expect(options).toContain('Loreborne');
    expect(options).not.toContain('Highborne');
    fireEvent.click(screen.getByRole('option', { name: 'Deepfolk' }));
    fireEvent.input(screen.getByLabelText('Mixed ancestry name'), { target: { value: 'Gnome-elf' } });
    fireEvent.click(screen.getByRole('button', { name: 'Save' }));

    await screen.findByText('Character is updated');
    const form = sentForm(fake);
    expect([...form.keys()].sort()).toEqual(['community', 'heritage_name', 'only_head']);
    expect(form.get('community')).toBe('deepfolk');
    expect(form.get('heritage_name')).toBe('Gnome-elf');
    expect(form.get('only_head')).toBe('true');
    expect(merge).toHaveBeenCalledWith({ heritage_name: 'Gnome-elf' });
  });

  it('names the communities in the player’s translation variant', async () => {
    service({});
    open(vex, { locale: 'ru', session: { providerLocales: { daggerheart: 'ru-DHM' } } });
    expect(await screen.findByText('Знать')).toBeTruthy();
  });

  it('shows the errors of a refused update and merges nothing', async () => {
    service({}, () => jsonResponse({ errors_list: ['Name is too long'] }, 422));
    const merge = open(vex);
    fireEvent.input(await screen.findByLabelText('Name'), { target: { value: 'Vex the Second' } });
    fireEvent.click(screen.getByRole('button', { name: 'Save' }));
    await screen.findByText('Name is too long');
    expect(merge).not.toHaveBeenCalled();
    await waitFor(() => expect(screen.getByRole('button', { name: 'Save' })).toBeTruthy());
  });

  it('asks for no homebrew and shows no Daggerheart fields on other sheets', async () => {
    const fake = fakeFetch((address) =>
      new URL(address, 'http://client.test').pathname === '/frontend/dnd5/characters/3.json'
        ? jsonResponse({})
        : jsonResponse({ errors_list: ['unexpected'] }, 422),
    );
    restore = fake.restore;
    const merge = open({ id: 3, provider: 'dnd5', name: 'Bruenor', heritage_name: 'x' });
    expect(screen.queryByText('Community name')).toBeNull();
    expect(screen.queryByLabelText('Mixed ancestry name')).toBeNull();
    fireEvent.input(await screen.findByLabelText('Name'), { target: { value: 'Bruenor II' } });
    fireEvent.click(screen.getByRole('button', { name: 'Save' }));
    await screen.findByText('Character is updated');
    expect(fake.requests.map(({ url }) => new URL(url, 'http://client.test').pathname)).toEqual([
      '/frontend/dnd5/characters/3.json',
    ]);
    expect(merge).toHaveBeenCalledWith({ name: 'Bruenor II' });
  });
});
