import { fireEvent, render, screen, waitFor } from '@solidjs/testing-library';
import { afterEach, describe, expect, it } from 'vitest';
import { blockHarness, bodiesTo } from '../../../sheet/testing';
import { fakeFetch, jsonResponse } from '../../../testing/fakeShell';
import { withProviders } from '../../../testing/providers';
import { SpellsTab } from './SpellsTab';

let restore: (() => void) | undefined;
afterEach(() => {
  restore?.();
  window.localStorage.clear();
});

const fireBolt = {
  id: 5,
  title: 'Fire Bolt',
  level: 0,
  origin_values: ['wizard'],
  time: '1,A',
  range: '120,ft',
  duration: 'instant',
  components: 'v,s',
  hit: true,
  dc: '',
  effects: ['damage,fire,1d10'],
  damage_up: true,
};

describe('D&D 2024 spells tab', () => {
  it('scales a cantrip at level 11, spends a slot and remembers no active class', async () => {
    const fake = fakeFetch((url) => {
      if (url.includes('/characters/7/spells.json'))
        return jsonResponse({
          spells: [
            {
              id: 1,
              feat_id: 5,
              slug: 'fire-bolt',
              ready_to_use: true,
              prepared_by: 'wizard',
              notes: '',
              spell: fireBolt,
            },
          ],
        });
      if (url.includes('/spells/5.json'))
        return jsonResponse({ description: '<p>Deals 1d10 fire damage.</p>' });
      if (url.includes('/spells.json'))
        return jsonResponse({ spells: url.includes('homebrew') ? [] : [fireBolt] });
      return jsonResponse({});
    });
    restore = fake.restore;
    const harness = blockHarness({
      provider: 'dnd2024',
      level: 11,
      spell_classes: {
        wizard: { attack_bonus: 6, save_dc: 14, cantrips_amount: 4, prepared_spells_amount: 9 },
        cleric: {},
      },
      spells_slots: { '1': 2 },
      spent_spell_slots: {},
      available_spell_level: 1,
    });
    render(withProviders(() => <SpellsTab {...harness.props()} />).wrapped);

    const bolt = await screen.findByText('Fire Bolt');
    expect(screen.getByText('3d10')).toBeTruthy();
    expect(
      fake.requests.some((request) => request.url.includes('spells.json?max_level=1&homebrew=true')),
    ).toBe(true);

    fireEvent.click(bolt.closest('.dnd-spell-header')?.querySelector('.dnd-expand') as HTMLElement);
    await screen.findByText(/Deals 3d10 fire damage\./);
    expect(screen.getByText(/The damage increases by 1 dice/)).toBeTruthy();

    fireEvent.click(screen.getByRole('button', { name: 'Spell slot 1 1' }));
    await waitFor(() => expect(harness.character().spent_spell_slots).toEqual({ '1': 1 }));
    expect(bodiesTo(fake.requests, '/characters/7.json')).toEqual([
      { character: { spent_spell_slots: { '1': 1 } }, only_head: true },
    ]);

    fireEvent.click(screen.getByRole('button', { name: 'Wizard' }));
    await waitFor(() => expect(window.localStorage.getItem('activeSpellClass-7-v2')).toBe('undefined'));
  });

  it('spends pact slots and Mystic Arcanum through members of their own', async () => {
    const fake = fakeFetch((url) => jsonResponse(url.includes('spells.json') ? { spells: [] } : {}));
    restore = fake.restore;
    const harness = blockHarness({
      provider: 'dnd2024',
      level: 11,
      spell_classes: {
        warlock: { attack_bonus: 7, save_dc: 15, cantrips_amount: 4, prepared_spells_amount: 11 },
      },
      spells_slots: {},
      spent_spell_slots: {},
      pact_slots: { level: 5, count: 3 },
      spent_pact_slots: 1,
      mystic_arcanum: { '6': 1 },
      spent_mystic_arcanum: {},
      available_spell_level: 6,
    });
    render(withProviders(() => <SpellsTab {...harness.props()} />).wrapped);

    // The catalogue is asked up to the arcanum's level, though `spells_slots` is empty.
    await waitFor(() =>
      expect(fake.requests.some((request) => request.url.includes('spells.json?max_level=6'))).toBe(true),
    );
    fireEvent.click(await screen.findByRole('button', { name: 'Pact slot 5 2' }));
    await waitFor(() => expect(harness.character().spent_pact_slots).toBe(2));
    fireEvent.click(screen.getByRole('button', { name: 'Mystic Arcanum 6 1' }));
    await waitFor(() => expect(harness.character().spent_mystic_arcanum).toEqual({ '6': 1 }));
    expect(bodiesTo(fake.requests, '/characters/7.json')).toEqual([
      { character: { spent_pact_slots: 2 }, only_head: true },
      { character: { spent_mystic_arcanum: { '6': 1 } }, only_head: true },
    ]);
  });
});
