import { fireEvent, render, screen, waitFor } from '@solidjs/testing-library';
import { afterEach, describe, expect, it } from 'vitest';
import { blockHarness, bodiesTo } from '../../../sheet/testing';
import { fakeFetch, jsonResponse } from '../../../testing/fakeShell';
import { withProviders } from '../../../testing/providers';
import { AbilitiesBlock } from './AbilitiesBlock';
import { InfoBlock } from './InfoBlock';
import { SavingThrowsBlock } from './SavingThrowsBlock';
import { SkillsBlock } from './SkillsBlock';

let restore: (() => void) | undefined;
afterEach(() => restore?.());

const pf2 = (record: Record<string, unknown>) => blockHarness({ provider: 'pathfinder2', ...record });
const scores = { str: 18, dex: 15, con: 12, int: 10, wis: 10, cha: 10 };

describe('abilities block', () => {
  it('marks a pending partial boost, rolls with the ability name and spells out the boosts', () => {
    restore = fakeFetch(() => jsonResponse({})).restore;
    const harness = pf2({
      raw_abilities: scores,
      modified_abilities: { str: 4, dex: 2, con: 1, int: 0, wis: 0, cha: 0 },
      ability_boosts_v2: { race: { str_dex: 1, free: 1 }, background: {}, base: { free: 4 } },
    });
    const { container } = render(withProviders(() => <AbilitiesBlock {...harness.props()} />).wrapped);
    expect(container.querySelectorAll('[data-partial-boost]')).toHaveLength(1);
    expect(container.querySelector('[data-ability="dex"] [data-partial-boost]')).not.toBeNull();
    expect(screen.getByText('Strength/Dexterity - 1; Free - 1')).toBeTruthy();
    expect(screen.getByText('Free - 4')).toBeTruthy();
    expect(screen.queryByText('Background')).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Strength +4' }));
    expect(harness.rolls).toEqual([['/check attr str', 'Strength', 4]]);
  });

  it('opens at guide step 1, steps by the boost rules, and stays open on refusal', async () => {
    const fake = fakeFetch(() => jsonResponse({ errors_list: ['Scores are out of range'] }, 422));
    restore = fake.restore;
    const harness = pf2({ raw_abilities: scores, guide_step: 1 });
    const { container } = render(withProviders(() => <AbilitiesBlock {...harness.props()} />).wrapped);
    expect(container.querySelector('[data-ability="dex"] [data-preview]')?.textContent).toBe('+2+');
    fireEvent.click(screen.getByRole('button', { name: 'Strength +' }));
    fireEvent.click(screen.getByRole('button', { name: 'Strength +' }));
    fireEvent.click(screen.getByRole('button', { name: 'Constitution −' }));
    fireEvent.click(await screen.findByRole('button', { name: 'Save' }));
    await screen.findByText('Scores are out of range');
    expect(bodiesTo(fake.requests, '/characters/7.json')).toEqual([
      { character: { abilities: { ...scores, str: 20, con: 10 } }, only_head: false },
    ]);
    expect(screen.getByRole('button', { name: 'Strength +' })).toBeTruthy();
  });

  it('merges the recomputed record after a save and leaves edit mode', async () => {
    const fake = fakeFetch(() =>
      jsonResponse({
        character: { raw_abilities: { ...scores, str: 19 }, guide_step: 2, modified_abilities: { str: 4 } },
      }),
    );
    restore = fake.restore;
    const harness = pf2({ raw_abilities: scores, guide_step: 1 });
    render(withProviders(() => <AbilitiesBlock {...harness.props()} />).wrapped);
    fireEvent.click(screen.getByRole('button', { name: 'Strength +' }));
    fireEvent.click(await screen.findByRole('button', { name: 'Save' }));
    await waitFor(() => expect(harness.character().guide_step).toBe(2));
    expect(screen.queryByRole('button', { name: 'Strength +' })).toBeNull();
  });
});

describe('saving throws block', () => {
  it('wraps a legendary rank to untrained and sends the ranks', async () => {
    const fake = fakeFetch(() =>
      jsonResponse({ character: { saving_throws: { fortitude: 0, reflex: 2, will: 1 } } }),
    );
    restore = fake.restore;
    const harness = pf2({
      saving_throws: { fortitude: 4, reflex: 2, will: 1 },
      saving_throws_value: { will: 6 },
    });
    render(withProviders(() => <SavingThrowsBlock {...harness.props()} />).wrapped);
    fireEvent.click(screen.getByRole('button', { name: 'Will +6' }));
    expect(harness.rolls).toEqual([['/check save will', 'Will', 6]]);
    fireEvent.click(screen.getByRole('button', { name: 'Edit' }));
    fireEvent.click(screen.getByRole('button', { name: 'Fortitude 4' }));
    expect(screen.getByRole('button', { name: 'Fortitude 0' })).toBeTruthy();
    fireEvent.click(await screen.findByRole('button', { name: 'Save' }));
    await waitFor(() =>
      expect(harness.character().saving_throws).toEqual({ fortitude: 0, reflex: 2, will: 1 }),
    );
    expect(bodiesTo(fake.requests, '/characters/7.json')[0].character).toEqual({
      saving_throws: { fortitude: 0, reflex: 2, will: 1 },
    });
  });
});

describe('skills block', () => {
  const skills = [
    { slug: 'athletics', ability: 'str', level: 1, total_modifier: 6 },
    { slug: '5150', ability: 'int', level: 1, total_modifier: 3 },
  ];

  it('shows lore names as plain text and rolls by slug', () => {
    restore = fakeFetch(() => jsonResponse({})).restore;
    const harness = pf2({ skills, lores: { '5150': '<b>Tavern</b> Lore' } });
    const { container } = render(withProviders(() => <SkillsBlock {...harness.props()} />).wrapped);
    expect(screen.getByText('<b>Tavern</b> Lore')).toBeTruthy();
    expect(container.querySelector('b')).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: '<b>Tavern</b> Lore +3' }));
    expect(harness.rolls).toEqual([['/check skill "5150"', undefined, 3]]);
  });

  it('adds a lore at rank 0 that travels only by its name, with the level cap shown', async () => {
    const fake = fakeFetch(() => jsonResponse({ character: { skills, guide_step: null } }));
    restore = fake.restore;
    const harness = pf2({ skills, lores: { '5150': 'Tavern Lore' }, level: 7, guide_step: 2 });
    render(withProviders(() => <SkillsBlock {...harness.props()} />).wrapped);
    expect(screen.getByText(/Maximum skill level for character:/).textContent).toMatch(/: 3$/);
    expect((screen.getByRole('button', { name: 'Athletics +' }) as HTMLButtonElement).disabled).toBe(false);
    fireEvent.click(screen.getByRole('button', { name: 'Athletics +' }));
    fireEvent.click(screen.getByRole('button', { name: 'Add skill' }));
    fireEvent.input(screen.getByRole('textbox', { name: 'New lore' }), { target: { value: 'Sailing' } });
    fireEvent.click(screen.getByRole('button', { name: 'Add skill' }));
    expect(screen.getAllByRole('textbox', { name: 'Lore name' })).toHaveLength(2);
    fireEvent.click(await screen.findByRole('button', { name: 'Save' }));
    await waitFor(() => expect(harness.character().guide_step).toBeNull());
    const body = bodiesTo(fake.requests, '/characters/7.json')[0].character;
    expect(body.selected_skills).toEqual({ athletics: 2, '5150': 1 });
    const names = Object.entries(body.lores as Record<string, string>);
    expect(names).toHaveLength(2);
    const sailing = names.find(([, name]) => name === 'Sailing')?.[0] ?? '';
    expect(sailing).toMatch(/^\d{1,6}$/);
    expect(sailing).not.toBe('5150');
    expect(screen.queryByText(/Maximum skill level/)).toBeNull();
  });

  it('keeps edit mode and the working copy when the save is refused', async () => {
    const fake = fakeFetch(() => jsonResponse({ errors_list: ['Rank is too high'] }, 422));
    restore = fake.restore;
    const harness = pf2({ skills, lores: {}, level: 1 });
    render(withProviders(() => <SkillsBlock {...harness.props()} />).wrapped);
    fireEvent.click(screen.getByRole('button', { name: 'Edit' }));
    fireEvent.click(screen.getByRole('button', { name: 'Athletics +' }));
    fireEvent.click(await screen.findByRole('button', { name: 'Save' }));
    await screen.findByText('Rank is too high');
    expect(screen.getByRole('button', { name: 'Athletics −' }).nextElementSibling?.textContent).toBe('2');
    expect(harness.character().skills).toBe(skills);
  });
});

describe('info block', () => {
  it('shows the origin and moves hero points by one, unchanged on refusal', async () => {
    let refuse = false;
    const fake = fakeFetch(() => (refuse ? jsonResponse({ errors_list: ['Nope'] }, 422) : jsonResponse({})));
    restore = fake.restore;
    const harness = pf2({
      name: 'Ezren',
      hero_points: 3,
      info: {
        subrace: 'Versatile human',
        background: 'Scholar',
        class: 'Wizard',
        subclass: 'School of Battle Magic',
      },
    });
    render(withProviders(() => <InfoBlock {...harness.props()} />).wrapped);
    expect(screen.getByText('Wizard (School of Battle Magic)')).toBeTruthy();
    const ticked = screen.getAllByRole('button', { name: /^Hero points/, pressed: true });
    expect(ticked).toHaveLength(3);
    fireEvent.click(ticked[2] as HTMLElement);
    await waitFor(() => expect(harness.character().hero_points).toBe(2));
    refuse = true;
    fireEvent.click(screen.getByRole('button', { name: 'Hero points 3', pressed: false }));
    await screen.findByText('Nope');
    expect(harness.character().hero_points).toBe(2);
    expect(bodiesTo(fake.requests, '/characters/7.json').map((body) => body.character)).toEqual([
      { hero_points: 2 },
      { hero_points: 3 },
    ]);
  });
});
