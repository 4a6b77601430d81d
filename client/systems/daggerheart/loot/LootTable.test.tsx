import { fireEvent, render, screen, waitFor } from '@solidjs/testing-library';
import { afterEach, describe, expect, it } from 'vitest';
import type { CatalogueItem } from '../../../sheet/equipment/types';
import { fakeFetch, jsonResponse } from '../../../testing/fakeShell';
import { withProviders } from '../../../testing/providers';
import { LootTable } from './LootTable';

let restore: (() => void) | undefined;
afterEach(() => restore?.());

const choose = async (select: string, option: string) => {
  fireEvent.click(screen.getByRole('button', { name: new RegExp(`^${select}`) }));
  fireEvent.click(await screen.findByRole('option', { name: option }));
};
const shown = (select: string) => screen.getByRole('button', { name: new RegExp(`^${select}`) }).textContent;
const owner = { id: 7, provider: 'daggerheart' };

describe('loot table', () => {
  it('sends the table and the dice of the rarity, and hands the rolled item to the panel', async () => {
    const fake = fakeFetch(() =>
      jsonResponse({ item: { id: 41, kind: 'consumables', name: 'Vial of Moonglow' } }),
    );
    restore = fake.restore;
    const added: Array<Pick<CatalogueItem, 'id' | 'kind'>> = [];
    render(
      withProviders(() => <LootTable character={owner} onAddItem={async (item) => void added.push(item)} />)
        .wrapped,
    );
    expect([shown('Type'), shown('Rarity'), shown('Dices')]).toEqual(['Items table', 'Common', '1']);
    await choose('Dices', '2');
    await choose('Rarity', 'Rare');
    expect(shown('Dices')).toBe('3');
    await choose('Type', 'Consumables table');
    fireEvent.click(screen.getByRole('button', { name: 'Loot' }));
    await screen.findByText('Vial of Moonglow');

    const request = fake.requests[0];
    const url = new URL(request?.url ?? '', 'http://localhost');
    expect(url.pathname).toBe('/frontend/daggerheart/loots.json');
    expect([
      url.searchParams.get('type'),
      url.searchParams.get('dices'),
      url.searchParams.has('rarity'),
    ]).toEqual(['consumables', '3', false]);
    expect(request?.init.method).toBe('POST');
    expect(request?.init.body).toBe('{}');

    fireEvent.click(screen.getByRole('button', { name: 'Add Vial of Moonglow to the items' }));
    await waitFor(() => expect(screen.queryByText('Vial of Moonglow')).toBeNull());
    expect(added).toEqual([{ id: 41, kind: 'consumables' }]);
  });

  it('shows a failure and keeps the choices', async () => {
    const fake = fakeFetch(() => jsonResponse({ errors_list: ['Dices must be from 1 to 5'] }, 422));
    restore = fake.restore;
    render(withProviders(() => <LootTable character={owner} onAddItem={async () => {}} />).wrapped);
    await choose('Rarity', 'Legendary');
    await choose('Dices', '5');
    fireEvent.click(screen.getByRole('button', { name: 'Loot' }));
    await screen.findByText('Dices must be from 1 to 5');
    expect([shown('Rarity'), shown('Dices')]).toEqual(['Legendary', '5']);
  });
});
