import { fireEvent, render, screen, waitFor, within } from '@solidjs/testing-library';
import { afterEach, describe, expect, it } from 'vitest';
import { blockHarness, bodiesTo } from '../../../sheet/testing';
import { fakeFetch, jsonResponse } from '../../../testing/fakeShell';
import { withProviders } from '../../../testing/providers';
import { SpellsTab } from './SpellsTab';

let restore: (() => void) | undefined;
afterEach(() => restore?.());

const catalogueSpell = (id: string, title: string, rank: number, extra: Record<string, unknown> = {}) => ({
  id,
  title,
  origin_value: ['arcane'],
  origin_values: ['Force'],
  price: { a: 2 },
  description: '<p>Bolts of force.</p><img src="x" onerror="alert(1)">',
  info: {
    level: rank,
    range: '120,ft',
    duration: 'instant',
    defense: '',
    sustained: false,
    enhancements: [],
  },
  ...extra,
});
const missile = catalogueSpell('force-barrage', 'Force Barrage', 1);
const wall = catalogueSpell('mist', 'Mist', 2);
const flare = catalogueSpell('flare', 'Flare', 1);

const wizardRecord = {
  provider: 'pathfinder2',
  level: 5,
  main_class: 'wizard',
  spell_list: 'arcane',
  modified_abilities: { cha: 1 },
  spells_info: {
    max_spell_level: 3,
    spell_attack: 11,
    spell_dc: 21,
    only_focus: false,
    prepare: true,
    learn: false,
    cantrip_slots: 5,
    spells_slots: { '1': 3, '2': 2, '3': 2 },
    spell_list: 'arcane',
    focus_points: 1,
  },
  spent_spell_slots: { focus: 0 },
  archetype_spells: {},
  formatted_static_spells: [],
};

/** A service double answering the tab's calls; `patch` decides each spell change's reply. */
function serve(spells: unknown[], patch: (body: { spell: Record<string, unknown> }) => unknown) {
  return fakeFetch((url, init) => {
    if (init.method === 'PATCH' && url.includes('/spells/')) {
      return jsonResponse(patch(JSON.parse(String(init.body))));
    }
    if (url.includes('/characters/7/spells.json')) return jsonResponse({ spells });
    if (url.includes('/spells.json')) return jsonResponse({ spells: [missile, wall, flare] });
    return jsonResponse({});
  });
}

const spellPatches = (requests: Array<{ url: string; init: RequestInit }>) =>
  requests.filter((request) => request.init.method === 'PATCH' && request.url.includes('/spells/'));

describe('Pathfinder 2 spells tab, prepared caster', () => {
  it('shows the stats, a heightened copy under its higher rank, and usage marks that send the rank', async () => {
    const prepared = {
      id: 'c1',
      kind: 'default',
      prepared_by: null,
      ready_to_use: true,
      value: { '3': { selected_count: 2, used_count: 1 }, signature: false },
      spell: missile,
    };
    const fake = serve([prepared], (body) => ({
      spell: { ...prepared, value: { '3': { selected_count: 2, used_count: body.spell.used_count } } },
    }));
    restore = fake.restore;
    const harness = blockHarness({ ...wizardRecord, id: 7 });
    render(withProviders(() => <SpellsTab {...harness.props()} />).wrapped);

    const attack = await screen.findByRole('button', { name: 'Spell attack +11' });
    expect(screen.getByText('Cantrip level').nextElementSibling?.textContent).toBe('3');
    expect(fake.requests.some((request) => request.url.includes('/spells.json?max_level=3'))).toBe(true);
    fireEvent.click(attack);
    expect(harness.rolls).toEqual([['/check attack spell', 'Spell attack', 11]]);

    const rank3 = document.querySelector('[data-level="3"]') as HTMLElement;
    expect(within(rank3).getByText('Force Barrage')).toBeTruthy();
    expect(within(rank3).getByText('Heightened +2')).toBeTruthy();
    const rank1 = document.querySelector('[data-level="1"]') as HTMLElement;
    expect(within(rank1).getByText('There are no prepared spells')).toBeTruthy();

    // The focus pool of the record, not three marks.
    const focus = document.querySelector('[data-level="focus"]') as HTMLElement;
    expect(within(focus).getAllByRole('button', { name: /Focus point/ })).toHaveLength(1);
    fireEvent.click(within(focus).getByRole('button', { name: 'Focus point 1' }));
    await waitFor(() => expect(harness.character().spent_spell_slots).toEqual({ focus: 1 }));
    expect(bodiesTo(fake.requests, '/characters/7.json')).toEqual([
      { character: { spent_spell_slots: { focus: 1 } }, only_head: true },
    ]);

    const marks = within(rank3).getAllByRole('button', { name: /Cast Force Barrage/ });
    expect(marks.map((mark) => mark.getAttribute('aria-pressed'))).toEqual(['true', 'false']);
    fireEvent.click(marks[0] as HTMLElement);
    await waitFor(() =>
      expect(
        within(document.querySelector('[data-level="3"]') as HTMLElement)
          .getAllByRole('button', { name: /Cast Force Barrage/ })
          .map((mark) => mark.getAttribute('aria-pressed')),
      ).toEqual(['false', 'false']),
    );
    expect(bodiesTo(fake.requests, '/spells/c1.json')).toEqual([{ spell: { used_count: 0, level: 3 } }]);
    // Nothing is ticked any more, so no further click can send a count below 0.
    expect(spellPatches(fake.requests)).toHaveLength(1);

    // The description goes through the sanitiser.
    fireEvent.click(
      within(document.querySelector('[data-level="3"]') as HTMLElement).getByText('Force Barrage'),
    );
    await screen.findByText('Bolts of force.');
    expect(document.querySelector('img[onerror]')).toBeNull();
    expect(screen.getByText('Distance: 120 ft')).toBeTruthy();
  });

  it('refuses a preparation beyond the slots without asking the service', async () => {
    const copy = (id: string, spell: unknown, count: number) => ({
      id,
      kind: 'default',
      prepared_by: null,
      ready_to_use: true,
      value: { '2': { selected_count: count, used_count: 0 } },
      spell,
    });
    const fake = serve([copy('c1', wall, 1), copy('c2', flare, 1)], () => ({}));
    restore = fake.restore;
    const harness = blockHarness({ ...wizardRecord, id: 7 });
    const { wrapped } = withProviders(() => <SpellsTab {...harness.props()} />);
    render(wrapped);

    fireEvent.click(await screen.findByText('Prepare mode'));
    const rank2 = document.querySelector('[data-level="2"]') as HTMLElement;
    expect(within(rank2).getByText('Prepare slots 2')).toBeTruthy();
    fireEvent.click(within(rank2).getByRole('button', { name: 'Prepare one more Mist at rank 2' }));
    expect(await screen.findByText('No available spell slots')).toBeTruthy();
    expect(spellPatches(fake.requests)).toHaveLength(0);
  });

  it('shows the refusal of a change and keeps the spell as it was', async () => {
    const prepared = {
      id: 'c1',
      kind: 'default',
      prepared_by: null,
      ready_to_use: true,
      value: { '1': { selected_count: 1, used_count: 0 } },
      spell: missile,
    };
    const fake = serve([prepared], () => ({ errors_list: ['Spell is not yours'] }));
    restore = fake.restore;
    const harness = blockHarness({ ...wizardRecord, id: 7 });
    render(withProviders(() => <SpellsTab {...harness.props()} />).wrapped);

    fireEvent.click(await screen.findByRole('button', { name: 'Cast Force Barrage 1' }));
    expect(await screen.findByText('Spell is not yours')).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Cast Force Barrage 1' }).getAttribute('aria-pressed')).toBe(
      'false',
    );
  });
});

describe('Pathfinder 2 spells tab, archetypes and innate spells', () => {
  it('lists archetype spells only for their class and sends that class its own spent slots', async () => {
    const ownSpell = {
      id: 'own',
      kind: 'default',
      prepared_by: null,
      value: { '1': { selected_count: 1, used_count: 0 } },
      spell: flare,
    };
    const archetypeSpell = { ...ownSpell, id: 'arch', prepared_by: 'bard', spell: missile };
    const innate = { id: 'inn', kind: 'innate', prepared_by: null, value: {}, limit: 1, spell: missile };
    const fake = serve([ownSpell, archetypeSpell, innate], () => ({}));
    restore = fake.restore;
    const harness = blockHarness({
      ...wizardRecord,
      id: 7,
      level: 12,
      modified_abilities: { cha: 3 },
      archetype_spells: {
        bard: {
          ...wizardRecord.spells_info,
          prepare: false,
          spells_slots: { '1': 2 },
          max_spell_level: 1,
        },
      },
      spent_archetype_spell_slots: { cleric: { '1': 1 } },
    });
    render(withProviders(() => <SpellsTab {...harness.props()} />).wrapped);

    await screen.findByText('Flare');
    expect(screen.queryByText('Force Barrage (Innate)')).toBeNull();
    const innateCard = document.querySelector('[data-spell="force-barrage"]') as HTMLElement;
    expect(within(innateCard).getByRole('button', { name: 'Spell attack Force Barrage +19' })).toBeTruthy();
    expect(within(innateCard).getByText('Save DC: 29')).toBeTruthy();
    expect(within(innateCard).getByText('Limit: 1')).toBeTruthy();
    expect(document.querySelectorAll('[data-spell="force-barrage"]')).toHaveLength(1);

    fireEvent.click(screen.getByRole('button', { name: 'Bard' }));
    expect(screen.getByRole('button', { name: 'Bard' }).getAttribute('aria-pressed')).toBe('true');
    expect(screen.queryByText('Flare')).toBeNull();
    expect(screen.getByText('Force Barrage')).toBeTruthy();

    fireEvent.click(screen.getByRole('button', { name: 'Spell slot 1 1' }));
    await waitFor(() =>
      expect(harness.character().spent_archetype_spell_slots).toEqual({
        cleric: { '1': 1 },
        bard: { '1': 1 },
      }),
    );
    expect(bodiesTo(fake.requests, '/characters/7.json')).toEqual([
      {
        character: { spent_archetype_spell_slots: { cleric: { '1': 1 }, bard: { '1': 1 } } },
        only_head: true,
      },
    ]);
  });
});

describe('Pathfinder 2 spells tab, spontaneous caster', () => {
  it('learns into the repertoire by rank, marks signature spells and keeps the list when learning fails', async () => {
    const known = {
      id: 'k1',
      kind: 'default',
      prepared_by: null,
      ready_to_use: true,
      value: { '1': { selected_count: 1, used_count: 0 }, signature: false },
      spell: missile,
    };
    let refuseLearning = true;
    const fake = fakeFetch((url, init) => {
      if (init.method === 'PATCH') {
        const body = JSON.parse(String(init.body)) as { spell: Record<string, unknown> };
        return jsonResponse({
          spell: {
            ...known,
            value: {
              ...known.value,
              ...(body.spell.level === 2 ? { '2': { selected_count: 1, used_count: 0 } } : {}),
              signature: body.spell.signature === true,
            },
          },
        });
      }
      if (init.method === 'POST') {
        if (refuseLearning) return jsonResponse({ errors_list: ['Spell is unknown'] }, 422);
        return jsonResponse({
          spell: {
            id: 'k2',
            kind: 'default',
            prepared_by: null,
            value: { '2': { selected_count: 1 } },
            spell: wall,
          },
        });
      }
      if (url.includes('/characters/7/spells.json')) return jsonResponse({ spells: [known] });
      return jsonResponse({ spells: [missile, wall, flare] });
    });
    restore = fake.restore;
    const harness = blockHarness({
      ...wizardRecord,
      id: 7,
      main_class: 'bard',
      can_have_signature_spells: true,
      spells_info: {
        ...wizardRecord.spells_info,
        prepare: false,
        learn: true,
        spells_slots: { '1': 3, '2': 2 },
        max_spell_level: 2,
        cantrips_amount: 5,
        spells_amount: 5,
      },
    });
    render(withProviders(() => <SpellsTab {...harness.props()} />).wrapped);

    fireEvent.click(await screen.findByRole('button', { name: 'Signature spell Force Barrage' }));
    await waitFor(() =>
      expect(
        screen.getByRole('button', { name: 'Signature spell Force Barrage' }).getAttribute('aria-pressed'),
      ).toBe('true'),
    );
    expect(bodiesTo(fake.requests, '/spells/k1.json')).toEqual([{ spell: { signature: true } }]);

    fireEvent.click(screen.getByRole('button', { name: 'Spellbook' }));
    expect(screen.getByText('Spells amount').nextElementSibling?.textContent).toBe('1/5');
    // A rank-2 spell is offered at rank 2 only, never below its own rank.
    expect(screen.queryByRole('checkbox', { name: 'Learn Mist at rank 1' })).toBeNull();
    fireEvent.click(screen.getByRole('checkbox', { name: 'Learn Mist at rank 2' }));
    expect(await screen.findByText('Spell is unknown')).toBeTruthy();
    expect(screen.getByRole('checkbox', { name: 'Learn Mist at rank 2' })).toBeTruthy();

    refuseLearning = false;
    fireEvent.click(screen.getByRole('checkbox', { name: 'Learn Mist at rank 2' }));
    await screen.findByRole('checkbox', { name: 'Forget Mist at rank 2' });
    expect(bodiesTo(fake.requests, '/characters/7/spells.json').at(-1)).toEqual({
      spell_id: 'mist',
      spell: { level: 2, kind: 'default', prepared_by: null },
    });
    expect(screen.getByText('Spells amount').nextElementSibling?.textContent).toBe('2/5');

    // An already known spell is heightened into another rank by a change, not a second record.
    fireEvent.click(screen.getByRole('checkbox', { name: 'Learn Force Barrage at rank 2' }));
    await screen.findByText('Spell is learned');
    expect(bodiesTo(fake.requests, '/spells/k1.json').at(-1)).toEqual({
      spell: { level: 2, selected_count: 1 },
    });
  });
});
