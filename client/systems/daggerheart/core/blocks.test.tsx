import { fireEvent, render, screen, waitFor } from '@solidjs/testing-library';
import { afterEach, describe, expect, it } from 'vitest';
import { blockHarness, bodiesTo } from '../../../sheet/testing';
import { fakeFetch, jsonResponse } from '../../../testing/fakeShell';
import { withProviders } from '../../../testing/providers';
import { daggerheartFeatureFilters } from '../featureFilters';
import { daggerheartSheet } from '../Sheet';
import { ExperienceBlock } from './ExperienceBlock';
import { HealthBlock } from './HealthBlock';
import { guideStepAfterSave, pressedBox, staticOptions, thresholdRanges } from './rules';
import { ScarsBlock } from './ScarsBlock';
import { StancesBlock } from './StancesBlock';
import { StaticBlock } from './StaticBlock';
import { TraitsBlock } from './TraitsBlock';

let restore: (() => void) | undefined;
afterEach(() => {
  restore?.();
  window.localStorage.clear();
});

const dh = (record: Record<string, unknown>) => blockHarness({ provider: 'daggerheart', ...record });
const sentTo = (requests: Array<{ url: string; init: RequestInit }>) =>
  bodiesTo(requests, '/characters/7.json');

describe('rules', () => {
  it('reads thresholds, presses boxes and the stored options', () => {
    expect(thresholdRanges(7, 14)).toEqual(['1-6', '7-13', '14+']);
    expect([pressedBox(3, 3), pressedBox(2, 3), pressedBox(3, 1), pressedBox(0, 1)]).toEqual([2, 3, 1, 1]);
    expect([staticOptions(null), staticOptions(''), staticOptions('showRallyDice')]).toEqual([
      ['showRallyDice'],
      [],
      ['showRallyDice'],
    ]);
  });

  it.each([
    [1, 1, 2],
    [3, 1, undefined],
    [null, 1, null],
    [2, 2, 3],
  ])('at guide step %s a save of step %s sends %s', (step, own, expected) => {
    expect(guideStepAfterSave({ id: 1, provider: 'daggerheart', guide_step: step }, own)).toBe(expected);
  });
});

describe('sheet definition', () => {
  it('has a companion tab and filter only for a character that can have one', () => {
    const without = { id: 1, provider: 'daggerheart', beastform: null, transformation: null };
    expect(daggerheartSheet.tabs(without)).not.toContain('companion');
    expect(daggerheartFeatureFilters(without).map((filter) => filter.title)).not.toContain('companion');
    const withOne = { ...without, can_have_companion: true };
    expect(daggerheartSheet.tabs(withOne)).toEqual([
      'combat',
      'equipment',
      'domainCards',
      'states',
      'craft',
      'classLevels',
      'rest',
      'bonuses',
      'companion',
      'notes',
      'avatar',
    ]);
    expect(daggerheartFeatureFilters(withOne).map((filter) => filter.title)).toContain('companion');
  });
});

describe('traits block', () => {
  it('rolls a duality check with the trait command and the signed modified value', () => {
    restore = fakeFetch(() => jsonResponse({})).restore;
    const harness = dh({ traits: { agi: 1 }, modified_traits: { agi: 2, str: 0, know: -1 } });
    render(withProviders(() => <TraitsBlock {...harness.props()} />).wrapped);
    fireEvent.click(screen.getByRole('button', { name: 'Trait, Agility +2' }));
    fireEvent.click(screen.getByRole('button', { name: 'Trait, Knowledge -1' }));
    expect(screen.getByRole('button', { name: 'Trait, Strength 0' })).toBeTruthy();
    expect(harness.rolls).toEqual([
      ['/check attr agi', 'Trait, Agility', 2],
      ['/check attr know', 'Trait, Knowledge', -1],
    ]);
  });

  it.each([
    [1, 2],
    [3, undefined],
    [null, null],
  ])('saving at guide step %s sends the base values and guide step %s', async (step, sentStep) => {
    const fake = fakeFetch(() =>
      jsonResponse({ character: { traits: { agi: 1 }, guide_step: sentStep ?? step } }),
    );
    restore = fake.restore;
    const harness = dh({ traits: { agi: 0 }, guide_step: step });
    render(withProviders(() => <TraitsBlock {...harness.props()} />).wrapped);
    if (step !== 1) fireEvent.click(await screen.findByRole('button', { name: 'Edit' }));
    fireEvent.click(screen.getByRole('button', { name: 'Agility +' }));
    fireEvent.click(await screen.findByRole('button', { name: 'Save' }));
    await waitFor(() => expect(harness.character().traits).toEqual({ agi: 1 }));
    const [body] = sentTo(fake.requests);
    expect(body.only_head).toBe(false);
    expect(body.character.traits).toEqual({ agi: 1, str: 0, fin: 0, ins: 0, pre: 0, know: 0 });
    expect('guide_step' in body.character ? body.character.guide_step : undefined).toBe(sentStep);
    expect(screen.queryByRole('button', { name: 'Agility +' })).toBeNull();
  });
});

describe('experience block', () => {
  const one = [{ id: 3, exp_name: 'Sailor', exp_level: 2 }];

  it.each([
    [2, 3, 1],
    [5, undefined, 0],
  ])('a second experience at guide step %s sends guide step %s', async (step, sentStep, reloads) => {
    const fake = fakeFetch(() => jsonResponse({}));
    restore = fake.restore;
    const harness = dh({ experience: one, guide_step: step });
    render(withProviders(() => <ExperienceBlock {...harness.props()} />).wrapped);
    if (step !== 2) fireEvent.click(screen.getByRole('button', { name: 'Add experience' }));
    fireEvent.input(screen.getByLabelText('New experience'), { target: { value: 'Thief' } });
    fireEvent.click(await screen.findByRole('button', { name: 'Save' }));
    await waitFor(() => expect(sentTo(fake.requests)).toHaveLength(1));
    const [body] = sentTo(fake.requests);
    expect(body.only_head).toBe(true);
    expect(body.character.experience).toHaveLength(2);
    expect(body.character.guide_step).toBe(sentStep);
    await waitFor(() => expect(harness.reloads()).toBe(reloads));
    if (reloads === 0) expect(harness.character().experience).toHaveLength(2);
  });

  it('alerts and shows the stored list again when the change is refused', async () => {
    restore = fakeFetch(() => jsonResponse({ errors_list: ['Experience is too long'] }, 422)).restore;
    const harness = dh({ experience: one });
    render(withProviders(() => <ExperienceBlock {...harness.props()} />).wrapped);
    fireEvent.click(screen.getByRole('button', { name: 'Sailor Level +' }));
    await screen.findByText('Experience is too long');
    expect(screen.getByText('+2')).toBeTruthy();
    expect(harness.character().experience).toEqual(one);
  });
});

describe('static block', () => {
  it('shows the rally die by default, keeps its size between 6 and 8 and sends it', async () => {
    const fake = fakeFetch(() => jsonResponse({}));
    restore = fake.restore;
    const harness = dh({ rally_dice: null, proficiency: 1, evasion: 10, armor_score: 3 });
    render(withProviders(() => <StaticBlock {...harness.props()} />).wrapped);
    fireEvent.click(screen.getByRole('button', { name: 'Rally Dice −' }));
    expect(screen.getByText('D6')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Rally Dice +' }));
    fireEvent.click(screen.getByRole('button', { name: 'Rally Dice +' }));
    fireEvent.click(screen.getByText('D8'));
    await waitFor(() => expect(harness.character().rally_dice).toBe(8));
    fireEvent.click(screen.getByText('D8'));
    await waitFor(() => expect(harness.character().rally_dice).toBeNull());
    expect(sentTo(fake.requests).map((body) => body.character)).toEqual([
      { rally_dice: 8 },
      { rally_dice: null },
    ]);
  });

  it('hides the rally die once unticked, also after showing the block again', async () => {
    restore = fakeFetch(() => jsonResponse({})).restore;
    const harness = dh({ rally_dice: 6 });
    const first = render(withProviders(() => <StaticBlock {...harness.props()} />).wrapped);
    fireEvent.click(screen.getByRole('button', { name: 'Settings' }));
    fireEvent.click(screen.getByRole('button', { name: 'Settings Show Rally Dice' }));
    fireEvent.click(screen.getByRole('option', { name: 'Show Rally Dice' }));
    expect(window.localStorage.getItem('DaggerheartStaticSettings')).toBe('');
    expect(screen.queryByText('Rally Dice')).toBeNull();
    first.unmount();
    render(withProviders(() => <StaticBlock {...harness.props()} />).wrapped);
    await waitFor(() => expect(screen.queryByText('Rally Dice')).toBeNull());
  });
});

describe('health block', () => {
  const record = {
    damage_thresholds: { major: 7, severe: 14 },
    armor_slots: 3,
    spent_armor_slots: 0,
    health_max: 0,
    health_marked: 0,
    stress_max: 6,
    stress_marked: 3,
    hope_max: 4,
    hope_marked: 1,
    scarred_hope: 2,
  };

  it('reads the thresholds, hides empty tracks and draws scarred hope disabled', () => {
    restore = fakeFetch(() => jsonResponse({ custom_resources: [] })).restore;
    const harness = dh(record);
    render(withProviders(() => <HealthBlock {...harness.props()} />).wrapped);
    for (const text of ['1-6', '7-13', '14+', 'Mark 1 H', 'Mark 3 H'])
      expect(screen.getByText(text)).toBeTruthy();
    expect(screen.queryByRole('group', { name: 'Health' })).toBeNull();
    const hope = screen.getByRole('group', { name: 'Hope' });
    const boxes = [...hope.querySelectorAll('button')];
    expect(boxes.map((box) => box.disabled)).toEqual([false, false, false, false, true, true]);
    expect(boxes.map((box) => box.getAttribute('aria-pressed'))).toEqual([
      'true',
      'false',
      'false',
      'false',
      null,
      null,
    ]);
  });

  it('pressing the last marked box clears it, pressing it again marks it', async () => {
    const fake = fakeFetch(() => jsonResponse({}));
    restore = fake.restore;
    const harness = dh(record);
    render(withProviders(() => <HealthBlock {...harness.props()} />).wrapped);
    fireEvent.click(screen.getByRole('button', { name: 'Stress 3' }));
    await waitFor(() => expect(harness.character().stress_marked).toBe(2));
    fireEvent.click(screen.getByRole('button', { name: 'Stress 3' }));
    await waitFor(() => expect(harness.character().stress_marked).toBe(3));
    expect(sentTo(fake.requests)).toEqual([
      { character: { stress_marked: 2 }, only_head: true },
      { character: { stress_marked: 3 }, only_head: true },
    ]);
  });
});

describe('stances block', () => {
  it('sends one stance and then both, and restores a refused list, and restores a refused list', async () => {
    let refuse = false;
    const fake = fakeFetch(() =>
      refuse ? jsonResponse({ errors_list: ['Unknown stance'] }, 422) : jsonResponse({}),
    );
    restore = fake.restore;
    const harness = dh({ tier: 1, can_have_stances: true, selected_stances: [], stance: null });
    render(withProviders(() => <StancesBlock {...harness.props()} />).wrapped);
    fireEvent.click(screen.getByRole('button', { name: /^Available stances/ }));
    const tierOne = screen.getAllByRole('option').map((option) => option.textContent);
    expect(tierOne).toContain('Brutal');
    fireEvent.click(screen.getByRole('option', { name: 'Brutal' }));
    const second = screen.getAllByRole('option').find((option) => option.textContent !== 'Brutal');
    if (!second) throw new Error('a second stance of tier 1 is needed');
    fireEvent.click(second);
    await waitFor(() => expect(sentTo(fake.requests)).toHaveLength(2));
    const secondKey = sentTo(fake.requests)[1].character.selected_stances[1];
    expect(sentTo(fake.requests).map((body) => body.character)).toEqual([
      { selected_stances: ['brutal'] },
      { selected_stances: ['brutal', secondKey] },
    ]);
    refuse = true;
    fireEvent.click(screen.getByRole('option', { name: 'Brutal' }));
    await screen.findByText('Unknown stance');
    expect(screen.getByRole('option', { name: 'Brutal' }).getAttribute('aria-selected')).toBe('true');
  });

  it('makes a stance active with a full update and shows its feature', async () => {
    const fake = fakeFetch(() =>
      jsonResponse({ character: { stance: 'brutal', selected_stances: ['brutal'], tier: 1 } }),
    );
    restore = fake.restore;
    const harness = dh({ tier: 1, selected_stances: ['brutal'], stance: null });
    render(withProviders(() => <StancesBlock {...harness.props()} />).wrapped);
    fireEvent.click(screen.getByRole('button', { name: /^Active stance/ }));
    fireEvent.click(screen.getByRole('option', { name: 'Brutal' }));
    await screen.findByText(/roll an additional damage die/);
    expect(sentTo(fake.requests)).toEqual([{ character: { stance: 'brutal' }, only_head: false }]);
  });
});

describe('scars block', () => {
  it('adds a scar, removes by position and reloads after each change', async () => {
    const fake = fakeFetch(() => jsonResponse({}));
    restore = fake.restore;
    const scars = [
      { id: 4, name: 'Burnt hand' },
      { id: 4, name: 'Lost eye' },
    ];
    const harness = dh({ scars });
    render(withProviders(() => <ScarsBlock {...harness.props()} />).wrapped);
    fireEvent.click(screen.getByRole('button', { name: 'Remove: Lost eye' }));
    await waitFor(() => expect(harness.reloads()).toBe(1));
    fireEvent.click(screen.getByRole('button', { name: 'Add scar' }));
    fireEvent.input(screen.getByLabelText('New scar description'), { target: { value: 'Limp' } });
    fireEvent.click(await screen.findByRole('button', { name: 'Save' }));
    await waitFor(() => expect(harness.reloads()).toBe(2));
    const [removed, added] = sentTo(fake.requests);
    expect(removed).toEqual({ character: { scars: [{ id: 4, name: 'Burnt hand' }] }, only_head: true });
    expect(added.character.scars.at(-1).name).toBe('Limp');
  });
});
