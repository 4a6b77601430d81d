import { fireEvent, render, screen, waitFor } from '@solidjs/testing-library';
import { afterEach, describe, expect, it } from 'vitest';
import { blockHarness, bodiesTo } from '../../../sheet/testing';
import { fakeFetch, jsonResponse } from '../../../testing/fakeShell';
import { withProviders } from '../../../testing/providers';
import { CraftBlock } from './CraftBlock';

let restore: (() => void) | undefined;
afterEach(() => restore?.());

const choose = async (select: string, option: string) => {
  fireEvent.click(screen.getByRole('button', { name: new RegExp(`^${select}`) }));
  fireEvent.click(await screen.findByRole('option', { name: option }));
};
const itemSelect = () => screen.getByRole('button', { name: /^Select item for crafting/ });

const tools = [
  {
    id: 'healing',
    name: { en: 'Healing Draught', ru: 'Лечебный отвар' },
    description: { en: 'Brew during a long rest.' },
    items: [{ id: 'health_potion', name: { en: 'Health Potion' }, description: { en: 'Clear 1d4+1 HP.' } }],
  },
  {
    id: 'smoke',
    name: { en: 'Smoke Bombs' },
    items: [
      { id: 'darksmoke', name: { en: 'Darksmoke' } },
      { id: 'whitesmoke', name: { en: 'Whitesmoke' } },
    ],
  },
];

function service(craftReply: () => Response, recipes: unknown = tools) {
  const fake = fakeFetch((_url, init) =>
    init.method === 'GET' ? jsonResponse({ tools: recipes }) : craftReply(),
  );
  restore = fake.restore;
  return fake;
}

describe('craft', () => {
  it('preselects the only item of a recipe, clears it on a switch, and crafts the entered amount', async () => {
    const fake = service(() => jsonResponse({ result: 'ok' }));
    const harness = blockHarness({ provider: 'daggerheart' });
    render(withProviders(() => <CraftBlock {...harness.props()} />).wrapped);
    await screen.findByRole('button', { name: /^Select recipe for crafting/ });
    await choose('Select recipe for crafting', 'Healing Draught');
    expect(screen.getByText('Brew during a long rest.')).toBeTruthy();
    expect(itemSelect().textContent).toBe('Health Potion');
    expect(screen.getByText('Clear 1d4+1 HP.')).toBeTruthy();
    fireEvent.input(screen.getByLabelText('Items amount'), { target: { value: '3' } });

    await choose('Select recipe for crafting', 'Smoke Bombs');
    expect(itemSelect().textContent).toBe('');
    expect(screen.queryByLabelText('Items amount')).toBeNull();
    await choose('Select item for crafting', 'Whitesmoke');
    expect((screen.getByLabelText('Items amount') as HTMLInputElement).value).toBe('1');
    fireEvent.input(screen.getByLabelText('Items amount'), { target: { value: '4' } });
    fireEvent.click(screen.getByRole('button', { name: 'Craft' }));
    await screen.findByText('Items are crafted');
    expect(bodiesTo(fake.requests, '/daggerheart/characters/7/craft.json')).toEqual([
      { item_id: 'whitesmoke', amount: 4 },
    ]);
    await waitFor(() => expect(harness.reloads()).toBe(1));
  });

  it.each(['', '0'])('refuses the amount "%s" without asking the service', async (amount) => {
    const fake = service(() => jsonResponse({ result: 'ok' }));
    const harness = blockHarness({ provider: 'daggerheart' });
    render(withProviders(() => <CraftBlock {...harness.props()} />).wrapped);
    await screen.findByRole('button', { name: /^Select recipe for crafting/ });
    await choose('Select recipe for crafting', 'Healing Draught');
    fireEvent.input(screen.getByLabelText('Items amount'), { target: { value: amount } });
    fireEvent.click(screen.getByRole('button', { name: 'Craft' }));
    await screen.findByText('Items amount must be a whole number of 1 or more');
    expect(bodiesTo(fake.requests, '/craft.json')).toEqual([]);
  });

  it('shows the refusal and keeps the choices', async () => {
    service(() => jsonResponse({ errors_list: ['Amount must be between 1 and 100'] }, 422));
    const harness = blockHarness({ provider: 'daggerheart' });
    render(withProviders(() => <CraftBlock {...harness.props()} />).wrapped);
    await screen.findByRole('button', { name: /^Select recipe for crafting/ });
    await choose('Select recipe for crafting', 'Healing Draught');
    fireEvent.input(screen.getByLabelText('Items amount'), { target: { value: '150' } });
    fireEvent.click(screen.getByRole('button', { name: 'Craft' }));
    await screen.findByText('Amount must be between 1 and 100');
    expect(harness.reloads()).toBe(0);
    expect(itemSelect().textContent).toBe('Health Potion');
    expect((screen.getByLabelText('Items amount') as HTMLInputElement).value).toBe('150');
  });

  it('says so when the character has no recipes', async () => {
    service(() => jsonResponse({}), []);
    render(
      withProviders(() => <CraftBlock {...blockHarness({ provider: 'daggerheart' }).props()} />).wrapped,
    );
    await screen.findByText("You don't have the recipes");
  });
});
