import { fireEvent, render, screen, waitFor } from '@solidjs/testing-library';
import { afterEach, expect, it } from 'vitest';
import { fakeFetch, jsonResponse } from '../../testing/fakeShell';
import { withProviders } from '../../testing/providers';
import type { CharacterRecord } from '../types';
import { Languages } from './Languages';

let restore: (() => void) | undefined;
afterEach(() => restore?.());

it('adds free languages beside the keys (compared exactly) and removes them again', async () => {
  const fake = fakeFetch(() => jsonResponse({}));
  restore = fake.restore;
  const sent = () =>
    fake.requests.map(
      ({ init }) =>
        (JSON.parse(String(init.body)) as { character: { languages: string[] } }).character.languages,
    );
  const character = {
    id: 3,
    provider: 'pathfinder2',
    name: 'Ezren',
    languages: ['common'],
  } as CharacterRecord;
  const defaults = {
    common: { name: { en: 'Common' } },
    elvish: { name: { en: 'Elvish', ru: 'Эльфийский' } },
  };
  render(withProviders(() => <Languages character={character} defaults={defaults} />).wrapped);
  fireEvent.click(screen.getByRole('button', { name: 'Languages' }));

  const field = screen.getByLabelText('New language');
  for (const text of ['', 'elvish', 'common']) {
    fireEvent.input(field, { target: { value: text } });
    fireEvent.click(screen.getByRole('button', { name: 'Add language' }));
  }
  expect(fake.requests).toHaveLength(0);
  fireEvent.input(field, { target: { value: 'Elvish' } });
  fireEvent.click(screen.getByRole('button', { name: 'Add language' }));
  await waitFor(() => expect(sent()).toEqual([['common', 'Elvish']]));
  await waitFor(() => expect((screen.getByLabelText('New language') as HTMLInputElement).value).toBe(''));

  // The free "Elvish" is a toggle of its own, always on; unticking it removes it.
  const free = screen.getAllByText('Elvish')[1]?.closest('label') as HTMLElement;
  fireEvent.click(free.querySelector('input') as HTMLElement);
  await waitFor(() => expect(sent()[1]).toEqual(['common']));
  await waitFor(() => expect(screen.getAllByText('Elvish')).toHaveLength(1));
});
