import { fireEvent, render, screen, waitFor } from '@solidjs/testing-library';
import { afterEach, describe, expect, it } from 'vitest';
import { blockHarness, bodiesTo } from '../../../sheet/testing';
import { fakeFetch, jsonResponse } from '../../../testing/fakeShell';
import { withProviders } from '../../../testing/providers';
import { DeathSaves } from './DeathSaves';
import { Exhaustion } from './Exhaustion';
import { Health } from './Health';
import { RestBlock } from './RestBlock';

let restore: (() => void) | undefined;
afterEach(() => restore?.());

describe('death saving throws', () => {
  it('shows full lines ticked and a click takes one mark away', async () => {
    const fake = fakeFetch(() => jsonResponse({}));
    restore = fake.restore;
    const harness = blockHarness({ death_saving_throws: { success: 3, failure: 3 } });
    render(withProviders(() => <DeathSaves {...harness.props()} />).wrapped);
    const marks = await screen.findAllByRole('button', { pressed: true });
    expect(marks).toHaveLength(6);
    fireEvent.click(marks[0] as HTMLElement);
    await waitFor(() => expect(harness.character().death_saving_throws).toEqual({ success: 2, failure: 3 }));
  });

  it('counts a missing member as 0 and shows a refusal', async () => {
    const fake = fakeFetch(() => jsonResponse({ errors_list: ['Character is dead'] }, 422));
    restore = fake.restore;
    const harness = blockHarness({ death_saving_throws: { success: 1 } });
    render(withProviders(() => <DeathSaves {...harness.props()} />).wrapped);
    const empty = await screen.findAllByRole('button', { pressed: false });
    fireEvent.click(empty.at(-1) as HTMLElement);
    await screen.findByText('Character is dead');
    expect(bodiesTo(fake.requests, '/characters/7.json')[0].character).toEqual({
      death_saving_throws: { success: 1, failure: 1 },
    });
    expect(harness.character().death_saving_throws).toEqual({ success: 1 });
  });
});

describe('exhaustion', () => {
  it('states the penalties and sends nothing above 6', () => {
    const fake = fakeFetch(() => jsonResponse({}));
    restore = fake.restore;
    const harness = blockHarness({ provider: 'dnd2024', exhaustion: 6 });
    render(withProviders(() => <Exhaustion {...harness.props()} />).wrapped);
    fireEvent.click(screen.getByRole('button', { name: 'Exhaustion +' }));
    expect(fake.requests).toHaveLength(0);
    harness.setCharacter((old) => ({ ...old, exhaustion: 3 }));
    expect(screen.getByText('Your speed decreased by 15')).toBeTruthy();
    expect(screen.getByText('D20 Test result decreased by 6')).toBeTruthy();
  });
});

describe('health', () => {
  it('sends damage of 0 too, and merges only health and death saves', async () => {
    const fake = fakeFetch(() =>
      jsonResponse({ character: { health: { current: 5, max: 10, temp: 0 }, name: 'ignored' } }),
    );
    restore = fake.restore;
    const harness = blockHarness({ name: 'Lia', health: { current: 5, max: 10, temp: 0 } });
    render(withProviders(() => <Health {...harness.props()} />).wrapped);
    fireEvent.click(await screen.findByRole('button', { name: 'Damage' }));
    await waitFor(() => expect(bodiesTo(fake.requests, '/dnd5/characters/7/health.json')).toHaveLength(1));
    expect(bodiesTo(fake.requests, '/health.json')[0]).toEqual({
      value: 0,
      only: 'health,death_saving_throws',
    });
    expect(harness.character().name).toBe('Lia');
  });
});

describe('rest', () => {
  it('cycles the hit-dice counter through what is available and clears it after the rest', async () => {
    const fake = fakeFetch(() => jsonResponse({}));
    restore = fake.restore;
    const harness = blockHarness({ hit_dice: { '8': 3, '10': 1 }, spent_hit_dice: { '8': 1, '10': 1 } });
    render(withProviders(() => <RestBlock {...harness.props()} />).wrapped);
    const d8 = () => screen.getByRole('button', { name: /^d8:/ });
    fireEvent.click(d8());
    fireEvent.click(d8());
    expect(d8().textContent).toContain('2');
    fireEvent.click(d8());
    expect(d8().textContent).toContain('0');
    fireEvent.click(d8());
    fireEvent.click(screen.getByRole('button', { name: /^d10:/ }));
    expect(screen.getByRole('button', { name: 'd10: 0' })).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Short rest' }));
    await waitFor(() => expect(harness.reloads()).toBe(1));
    expect(bodiesTo(fake.requests, '/rest.json')).toEqual([
      { value: 'short_rest', options: { d6: 0, d8: 1, d10: 0, d12: 0 }, make_rolls: false },
    ]);
    expect(d8().textContent).toContain('0');
  });
});
