import { fireEvent, render, screen, waitFor, within } from '@solidjs/testing-library';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { fakeFetch, jsonResponse } from '../../testing/fakeShell';
import { withProviders } from '../../testing/providers';
import { wholeCount } from './EditItemForm';
import { EquipmentPanel, type EquipmentPanelProps } from './EquipmentPanel';
import type { CatalogueItem, ItemRecord } from './types';

let restore: (() => void) | undefined;
afterEach(() => restore?.());

const rope: ItemRecord = {
  id: 11,
  item_id: 1,
  name: 'Rope',
  kind: 'item',
  states: { backpack: 3 },
  data: { weight: 1 },
};
const sword: ItemRecord = {
  id: 12,
  item_id: 2,
  name: 'Longsword',
  kind: 'weapon',
  states: { hands: 1, storage: 2 },
  data: { weight: 3 },
};
const catalogue: CatalogueItem[] = [
  { id: 2, name: 'Longsword', kind: 'weapon', data: { weight: 3, price: 1500 } },
  { id: 1, name: 'Rope', kind: 'item', data: { weight: 1, price: 150 } },
  { id: 3, name: 'Chain mail', kind: 'armor', data: { weight: 55, price: 7500 }, homebrew: true },
];

/** A small in-memory service: the owner's items and the catalogue, changed by what the panel sends. */
function service(initial: ItemRecord[], scope = 'characters/5') {
  let items = initial.map((item) => ({ ...item }));
  const fake = fakeFetch((address, init) => {
    const url = new URL(address, 'http://client.test');
    const path = url.pathname;
    if (path === '/frontend/dnd5/items.json') return jsonResponse({ items: catalogue });
    if (path === `/frontend/dnd5/${scope}/items.json`) {
      if (init.method === 'POST') return jsonResponse({ result: 'ok' });
      return jsonResponse({ items, character_campaigns: [] });
    }
    if (path.endsWith('/send_item.json')) return jsonResponse({ result: 'ok' });
    const match = path.match(new RegExp(`^/frontend/dnd5/${scope}/items/(\\d+)\\.json$`));
    if (match) {
      const id = Number(match[1]);
      if (init.method === 'DELETE') items = items.filter((item) => item.id !== id);
      if (init.method === 'PATCH') {
        const { character_item } = JSON.parse(String(init.body));
        items = items.map((item) => (item.id === id ? { ...item, ...character_item } : item));
      }
      return jsonResponse({ result: 'ok' });
    }
    return jsonResponse({ errors_list: ['unexpected'] }, 422);
  });
  restore = fake.restore;
  const sent = (method: string) =>
    fake.requests
      .filter(({ init }) => init.method === method)
      .map(({ url, init }) => ({
        path: new URL(url, 'http://client.test').pathname,
        body: init.body ? JSON.parse(String(init.body)) : undefined,
      }));
  return { fake, sent };
}

/** Renders the panel and waits for its list and the dictionary (the "Add items" text is the dictionary's). */
async function open(props: Partial<EquipmentPanelProps> = {}) {
  const reload = vi.fn();
  render(
    withProviders(() => (
      <EquipmentPanel
        character={{ id: 5, provider: 'dnd5', load: 150 }}
        itemFilters={[
          { title: 'equipment.itemsList', filter: (item) => item.kind === 'item' },
          { title: { en: 'Weapons' }, filter: (item) => item.kind === 'weapon' },
        ]}
        withWeight
        withPrice
        onReloadCharacter={reload}
        {...props}
      />
    )).wrapped,
  );
  await screen.findByRole('button', { name: 'Add items' });
  return reload;
}

const stateList = (title: string) => screen.getByRole('region', { name: title });
const itemRow = (state: string, name: string) => {
  const row = within(stateList(state))
    .getAllByRole('listitem')
    .find((item) => item.dataset.item === name);
  if (!row) throw new Error(`no ${name} in ${state}`);
  return within(row);
};

describe('the equipment panel', () => {
  it('lists the items by state with their counts and the carried weight without storage', async () => {
    service([rope, sword]);
    await open();
    expect(await within(stateList('In backpack')).findByText('Rope (3)')).toBeTruthy();
    expect(within(stateList('In hands')).getByText('Longsword')).toBeTruthy();
    expect(within(stateList('In storage')).getByText('Longsword (2)')).toBeTruthy();
    expect(screen.getByText('6 / 150')).toBeTruthy();
  });

  it('moves the last copy at once and asks for the amount when there are more', async () => {
    const { sent } = service([rope, sword]);
    const reload = await open();
    const hands = await screen.findByRole('region', { name: 'In hands' });
    fireEvent.click(within(hands).getByRole('button', { name: 'Move to In backpack' }));
    await waitFor(() => expect(sent('PATCH')).toHaveLength(1));
    expect(sent('PATCH')[0]?.body).toEqual({
      character_item: { states: { hands: 0, storage: 2, backpack: 1 } },
    });
    // A weapon's move can change the character's attacks.
    expect(reload).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole('dialog')).toBeNull();

    fireEvent.click(itemRow('In backpack', 'Rope').getByRole('button', { name: 'Move to In hands' }));
    const dialog = await screen.findByRole('dialog');
    expect(within(dialog).getByText('Was in backpack, will be in hands')).toBeTruthy();
    const amount = within(dialog).getByLabelText('Moving amount');
    fireEvent.input(amount, { target: { value: '4' } });
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save' }));
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(sent('PATCH')).toHaveLength(1);
    fireEvent.input(amount, { target: { value: '2' } });
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save' }));
    await waitFor(() => expect(sent('PATCH')).toHaveLength(2));
    expect(sent('PATCH')[1]?.body).toEqual({ character_item: { states: { backpack: 1, hands: 2 } } });
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    expect(within(stateList('In hands')).getByText('Rope (2)')).toBeTruthy();
    // A plain item never reloads the character.
    expect(reload).toHaveBeenCalledTimes(1);
  });

  it('removes from one state only while another holds copies, and deletes the last ones', async () => {
    const { sent } = service([rope, sword]);
    await open();
    const storage = await screen.findByRole('region', { name: 'In storage' });
    fireEvent.click(within(storage).getByRole('button', { name: 'Item actions' }));
    fireEvent.click(within(storage).getByRole('menuitem', { name: 'Remove' }));
    await waitFor(() => expect(sent('PATCH')).toHaveLength(1));
    expect(sent('PATCH')[0]?.body).toEqual({ character_item: { states: { hands: 1, storage: 0 } } });
    expect(sent('DELETE')).toHaveLength(0);

    fireEvent.click(within(stateList('In backpack')).getByRole('button', { name: 'Item actions' }));
    fireEvent.click(within(stateList('In backpack')).getByRole('menuitem', { name: 'Remove' }));
    await waitFor(() =>
      expect(sent('DELETE').map(({ path }) => path)).toEqual(['/frontend/dnd5/characters/5/items/11.json']),
    );
    await waitFor(() => expect(screen.queryByText('Rope (3)')).toBeNull());
  });

  it('deletes an item whose counts are all saved as 0 and otherwise sends counts and note', async () => {
    const { sent } = service([rope, sword]);
    await open();
    const backpack = await screen.findByRole('region', { name: 'In backpack' });
    fireEvent.click(within(backpack).getByRole('button', { name: 'Item actions' }));
    fireEvent.click(within(backpack).getByRole('menuitem', { name: 'Edit' }));
    let dialog = await screen.findByRole('dialog');
    fireEvent.input(within(dialog).getByLabelText('In hands'), { target: { value: '1' } });
    fireEvent.input(within(dialog).getByLabelText('Item note'), { target: { value: 'fifty feet' } });
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save' }));
    await waitFor(() => expect(sent('PATCH')).toHaveLength(1));
    expect(sent('PATCH')[0]?.body).toEqual({
      character_item: { states: { hands: 1, equipment: 0, backpack: 3, storage: 0 }, notes: 'fifty feet' },
    });
    expect(await screen.findAllByText('fifty feet')).toHaveLength(2);

    fireEvent.click(itemRow('In hands', 'Rope').getByRole('button', { name: 'Item actions' }));
    fireEvent.click(itemRow('In hands', 'Rope').getByRole('menuitem', { name: 'Edit' }));
    dialog = await screen.findByRole('dialog');
    for (const state of ['In hands', 'In backpack']) {
      fireEvent.input(within(dialog).getByLabelText(state), { target: { value: '0' } });
    }
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save' }));
    await waitFor(() => expect(sent('DELETE')).toHaveLength(1));
    expect(sent('PATCH')).toHaveLength(1);
  });

  it('refuses counts that are not whole numbers of 0 or more with an alert, sending nothing', async () => {
    const { sent } = service([rope]);
    await open();
    const backpack = await screen.findByRole('region', { name: 'In backpack' });
    fireEvent.click(within(backpack).getByRole('button', { name: 'Item actions' }));
    fireEvent.click(within(backpack).getByRole('menuitem', { name: 'Edit' }));
    const dialog = await screen.findByRole('dialog');
    const count = within(dialog).getByLabelText('In backpack');
    // The field drops letters, so typing them empties it; saving that once deleted the item.
    for (const typed of ['abc', '']) {
      fireEvent.input(count, { target: { value: typed } });
      fireEvent.click(within(dialog).getByRole('button', { name: 'Save' }));
      expect(await screen.findByText('Counts must be whole numbers, 0 or more')).toBeTruthy();
    }
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect([...sent('PATCH'), ...sent('DELETE')]).toEqual([]);
    expect(screen.getByRole('dialog')).toBeTruthy();
    fireEvent.input(count, { target: { value: '2' } });
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save' }));
    await waitFor(() => expect(sent('PATCH')).toHaveLength(1));
    expect(sent('PATCH')[0]?.body.character_item.states).toEqual({
      hands: 0,
      equipment: 0,
      backpack: 2,
      storage: 0,
    });
  });

  it.each([
    ['7', 7],
    [' 0 ', 0],
    ['', undefined],
    ['2x', undefined],
    ['-1', undefined],
    ['1.5', undefined],
    ['1e3', undefined],
    ['9007199254740993', undefined],
  ])('reads the typed count %j as %j', (typed, count) => {
    expect(wholeCount(typed)).toBe(count);
  });

  it("shows the service's reason when the item list cannot be loaded, instead of loading on", async () => {
    const fake = fakeFetch((address) =>
      address.includes('/campaigns/9/items.json')
        ? jsonResponse({ errors_list: ['Campaign not found'] }, 404)
        : jsonResponse({ items: catalogue }),
    );
    restore = fake.restore;
    render(
      withProviders(() => (
        <EquipmentPanel
          character={{ id: 9, provider: 'dnd5', own: false }}
          forCampaign
          characters={[]}
          itemFilters={[]}
        />
      )).wrapped,
    );
    expect(document.querySelector('.loading-indicator')).not.toBeNull();
    expect((await screen.findByRole('alert')).textContent).toBe('Campaign not found');
    expect(document.querySelector('.loading-indicator')).toBeNull();
    expect(screen.queryByRole('button', { name: 'Add items' })).toBeNull();
  });

  it('opens the catalogue groups only while searching, shows prices in gold and adds an item', async () => {
    const { sent } = service([]);
    await open();
    fireEvent.click(await screen.findByRole('button', { name: 'Add items' }));
    const items = await screen.findByRole('button', { name: 'Items' });
    expect(items.getAttribute('aria-expanded')).toBe('false');
    expect(screen.getByRole('button', { name: 'Weapons' }).getAttribute('aria-expanded')).toBe('false');

    const search = screen.getByPlaceholderText('Search by name (from 3 characters)');
    fireEvent.input(search, { target: { value: 'ro' } });
    expect(screen.getByRole('button', { name: 'Items' }).getAttribute('aria-expanded')).toBe('false');
    fireEvent.input(search, { target: { value: 'rop' } });
    expect(screen.getByRole('button', { name: 'Items' }).getAttribute('aria-expanded')).toBe('true');
    // A group with no match is not shown at all.
    expect(screen.queryByRole('button', { name: 'Weapons' })).toBeNull();
    const row = screen.getByRole('row', { name: /Rope/ });
    expect(within(row).getByText('1.5')).toBeTruthy();

    fireEvent.click(within(row).getByRole('button', { name: 'Info' }));
    const details = await screen.findByRole('dialog');
    expect(within(details).getByText('Price: 1.5 gold')).toBeTruthy();
    expect(within(details).getByText('Weight: 1')).toBeTruthy();
    fireEvent.keyDown(document, { key: 'Escape' });
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());

    fireEvent.click(within(row).getByRole('button', { name: 'Add Rope' }));
    expect(await screen.findByText('Item is added')).toBeTruthy();
    expect(sent('POST')).toEqual([{ path: '/frontend/dnd5/characters/5/items.json', body: { item_id: 1 } }]);
  });

  it.each([
    [true, ['DM storage', 'Shared storage']],
    [false, ['Shared storage']],
  ])('on a campaign owned=%s lists %j', async (own, titles) => {
    const shared: ItemRecord = { ...rope, states: { hidden: 1, shared: 2 } };
    const { fake } = service([shared], 'campaigns/9');
    await open({ character: { id: 9, provider: 'dnd5', own }, forCampaign: true, characters: [] });
    await screen.findByText('Rope (2)');
    const lists = screen.getAllByRole('region').map((region) => region.getAttribute('aria-label'));
    expect(lists).toEqual(titles);
    expect(screen.queryByText(/\/ 150/)).toBeNull();
    expect(fake.requests.some(({ url }) => url.includes('/frontend/dnd5/campaigns/9/items.json'))).toBe(true);
  });

  it('sends copies from a campaign to a chosen character', async () => {
    const shared: ItemRecord = { ...rope, states: { shared: 3 } };
    const { sent } = service([shared], 'campaigns/9');
    await open({
      character: { id: 9, provider: 'dnd5', own: false },
      forCampaign: true,
      characters: [{ character_id: 7, name: 'Vex' }],
    });
    fireEvent.click(itemRow('Shared storage', 'Rope').getByRole('button', { name: 'Send' }));
    const dialog = await screen.findByRole('dialog');
    const send = within(dialog).getByRole('button', { name: 'Send item' });
    expect(send.getAttribute('aria-disabled')).toBe('true');
    fireEvent.click(within(dialog).getByRole('button', { name: /Select character/ }));
    fireEvent.click(within(dialog).getByRole('option', { name: 'Vex' }));
    fireEvent.input(within(dialog).getByLabelText('Items amount'), { target: { value: '2' } });
    fireEvent.click(send);
    await waitFor(() => expect(sent('POST')).toHaveLength(1));
    expect(sent('POST')[0]).toEqual({
      path: '/frontend/dnd5/campaigns/9/items/11/send_item.json',
      body: { character_item: { state: 'shared', amount: 2, character_id: 7, for_campaign: true } },
    });
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
  });
});
