import { fireEvent, render, screen, waitFor } from '@solidjs/testing-library';
import { afterEach, describe, expect, it } from 'vitest';
import { blockHarness, bodiesTo } from '../../../sheet/testing';
import { fakeFetch, jsonResponse } from '../../../testing/fakeShell';
import { withProviders } from '../../../testing/providers';
import { AbilitiesBlock } from './AbilitiesBlock';
import { ProficiencyBlock } from './ProficiencyBlock';
import { SkillsBlock } from './SkillsBlock';

let restore: (() => void) | undefined;
afterEach(() => {
  restore?.();
  window.localStorage.clear();
});

const scores = { str: 10, dex: 14, con: 12, int: 8, wis: 10, cha: 10 };

describe('abilities block', () => {
  it('rolls checks and saves with their commands, and prints a zero modifier as 0', () => {
    restore = fakeFetch(() => jsonResponse({})).restore;
    const harness = blockHarness({
      abilities: scores,
      modifiers: { str: 0, dex: 2, con: 1, int: -1, wis: 0, cha: 0 },
      save_dc: { str: 2, dex: 2, con: 1, int: -1, wis: 0, cha: 0 },
    });
    render(withProviders(() => <AbilitiesBlock {...harness.props()} />).wrapped);
    fireEvent.click(screen.getByRole('button', { name: 'Checking, Strength 0' }));
    fireEvent.click(screen.getByRole('button', { name: 'Saving Throw, Dexterity +2' }));
    expect(harness.rolls).toEqual([
      ['/check attr str', 'Checking, Strength', 0],
      ['/check save dex', 'Saving Throw, Dexterity', 2],
    ]);
    expect(screen.queryByText(/Distribute 3 points/)).toBeNull();
    expect(screen.queryByText(/ability boosts/)).toBeNull();
  });

  it('opens for guide step 1, sends the six scores, and stays open with alerts on refusal', async () => {
    const fake = fakeFetch(() => jsonResponse({ errors_list: ['Score is too high'] }, 422));
    restore = fake.restore;
    const harness = blockHarness({ abilities: scores, guide_step: 1 });
    render(withProviders(() => <AbilitiesBlock {...harness.props()} />).wrapped);
    fireEvent.click(screen.getByRole('button', { name: 'Strength +' }));
    fireEvent.click(await screen.findByRole('button', { name: 'Save' }));
    await screen.findByText('Score is too high');
    expect(bodiesTo(fake.requests, '/characters/7.json')).toEqual([
      { character: { abilities: { ...scores, str: 11 } }, only_head: false },
    ]);
    expect(screen.getByRole('button', { name: 'Strength +' })).toBeTruthy();
  });
});

describe('proficiency block', () => {
  const record = { hit_dice: { '8': 2, '10': 0 }, spent_hit_dice: { '8': 2 }, proficiency_bonus: 2 };

  it('spends nothing past the total, restores one, and hides sizes without dice', async () => {
    const fake = fakeFetch(() => jsonResponse({}));
    restore = fake.restore;
    const harness = blockHarness(record);
    render(withProviders(() => <ProficiencyBlock {...harness.props()} />).wrapped);
    expect(screen.queryByText(/D10/)).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Hit dices D8 −' }));
    fireEvent.click(screen.getByRole('button', { name: 'Hit dices D8 +' }));
    await waitFor(() => expect(harness.character().spent_hit_dice).toEqual({ '8': 1 }));
    expect(bodiesTo(fake.requests, '/characters/7.json')).toEqual([
      { character: { spent_hit_dice: { '8': 1 } }, only_head: true },
    ]);
    expect(screen.getByText('D8 1/2')).toBeTruthy();
  });

  it('keeps the bardic die between D6 and D12 and sends the chosen size', async () => {
    const fake = fakeFetch(() => jsonResponse({}));
    restore = fake.restore;
    const harness = blockHarness({ bardic_inspiration: null });
    render(withProviders(() => <ProficiencyBlock {...harness.props()} />).wrapped);
    const down = await screen.findByRole('button', { name: 'Bardic inspiration −' });
    fireEvent.click(down);
    expect(screen.getByText('D6')).toBeTruthy();
    for (let i = 0; i < 4; i += 1)
      fireEvent.click(screen.getByRole('button', { name: 'Bardic inspiration +' }));
    fireEvent.click(screen.getByText('D12'));
    await waitFor(() => expect(harness.character().bardic_inspiration).toBe(12));
    fireEvent.click(screen.getByText('D12'));
    await waitFor(() => expect(harness.character().bardic_inspiration).toBeNull());
    expect(bodiesTo(fake.requests, '/characters/7.json').map((body) => body.character)).toEqual([
      { bardic_inspiration: 12 },
      { bardic_inspiration: null },
    ]);
  });

  it('hides the bardic die once the stored options leave it out', async () => {
    restore = fakeFetch(() => jsonResponse({})).restore;
    window.localStorage.setItem('DndStaticSettings', '');
    const harness = blockHarness({});
    render(withProviders(() => <ProficiencyBlock {...harness.props()} />).wrapped);
    await waitFor(() => expect(screen.queryByText('Bardic inspiration')).toBeNull());
  });
});

describe('skills block', () => {
  const skills = [
    { slug: 'stealth', ability: 'dex', modifier: 4, selected: true, level: 1 },
    { slug: 'athletics', ability: 'str', modifier: 0, selected: false, level: 0 },
  ];

  it('rolls a skill with its key in quotes', () => {
    restore = fakeFetch(() => jsonResponse({})).restore;
    const harness = blockHarness({ skills });
    render(withProviders(() => <SkillsBlock {...harness.props()} />).wrapped);
    fireEvent.click(screen.getByRole('button', { name: 'Skill, Stealth +4' }));
    expect(harness.rolls).toEqual([['/check skill "stealth"', 'Skill, Stealth', 4]]);
  });

  it('dnd2024: opens at guide step 2, caps levels and sends every skill', async () => {
    const fake = fakeFetch(() => jsonResponse({ character: { skills, guide_step: 2 } }));
    restore = fake.restore;
    const harness = blockHarness({ provider: 'dnd2024', skills, guide_step: 2 });
    render(withProviders(() => <SkillsBlock {...harness.props()} />).wrapped);
    const down = screen.getByRole('button', { name: 'Athletics −' }) as HTMLButtonElement;
    expect(down.disabled).toBe(true);
    fireEvent.click(screen.getByRole('button', { name: 'Stealth +' }));
    expect((screen.getByRole('button', { name: 'Stealth +' }) as HTMLButtonElement).disabled).toBe(true);
    fireEvent.click(await screen.findByRole('button', { name: 'Save' }));
    await waitFor(() =>
      expect(bodiesTo(fake.requests, '/characters/7.json')).toEqual([
        { character: { selected_skills: { stealth: 2, athletics: 0 } }, only_head: false },
      ]),
    );
  });
});
