import { fireEvent, render, screen, waitFor, within } from '@solidjs/testing-library';
import { afterEach, describe, expect, it } from 'vitest';
import { blockHarness, bodiesTo } from '../../../sheet/testing';
import { fakeFetch, jsonResponse } from '../../../testing/fakeShell';
import { withProviders } from '../../../testing/providers';
import { LevelingBlock } from './LevelingBlock';

let restore: (() => void) | undefined;
afterEach(() => restore?.());

const emptyLeveling = {
  traits: {},
  selected_traits: {},
  health: 0,
  stress: 0,
  experience: 0,
  domain_cards: 0,
  evasion: 0,
  proficiency: 0,
  subclass: 0,
  multiclass: 0,
};

const homebrews = {
  daggerheart: {
    classes: { witch: { name: 'Witch', domains: ['sage', 'hexes'] } },
    subclasses: {
      witch: { coven: { name: 'Coven' } },
      wizard: { school_of_runes: { name: 'School of Runes' } },
    },
  },
};

/** A service whose character update answers as given (the merged body by default). */
function service(answer?: (body: Record<string, unknown>) => Response) {
  const fake = fakeFetch((url, init) => {
    if (url.split('?')[0]?.endsWith('/homebrews.json')) return jsonResponse(homebrews);
    const body = JSON.parse(String(init.body)).character as Record<string, unknown>;
    return answer ? answer(body) : jsonResponse({ character: body });
  });
  restore = fake.restore;
  return fake;
}

const renderBlock = (record: Record<string, unknown>) => {
  const harness = blockHarness({
    provider: 'daggerheart',
    main_class: 'guardian',
    classes: { guardian: record.level ?? 1 },
    subclasses: { guardian: 'stalwart' },
    subclasses_mastery: { stalwart: 1 },
    domains: {},
    leveling: emptyLeveling,
    ...record,
  });
  render(withProviders(() => <LevelingBlock {...harness.props()} />).wrapped);
  return harness;
};

const option = (key: string) => document.querySelector(`.dh-option[data-option="${key}"]`) as HTMLElement;
const boxes = (key: string) => within(option(key)).getAllByRole('button');
const slotsLine = () => document.querySelector('.dh-slots')?.textContent;

describe('what the block shows', () => {
  it('shows only the header and Save at level 1', () => {
    service();
    renderBlock({ level: 1, tier: 1 });
    expect(screen.getByText('Current level - 1')).toBeTruthy();
    expect(screen.getByText(/Level up is not revertable/)).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Save' })).toBeTruthy();
    expect(slotsLine()).toBeUndefined();
    expect(document.querySelectorAll('.dh-option')).toHaveLength(0);
  });

  it('offers the second tier its basic boxes and no late ones', () => {
    service();
    renderBlock({ level: 3, tier: 2 });
    expect(slotsLine()).toBe('Available level up slots - 4');
    const counts = [...document.querySelectorAll<HTMLElement>('.dh-option')].map((row) => [
      row.dataset.option,
      within(row).getAllByRole('button').length,
    ]);
    expect(counts).toEqual([
      ['traits', 3],
      ['health', 2],
      ['stress', 2],
      ['experience', 1],
      ['domain_cards', 1],
      ['evasion', 1],
    ]);
  });

  it('at level 5 lets proficiency take two slots and a class take the subclass box', () => {
    service();
    renderBlock({ level: 5, tier: 3 });
    for (const key of ['proficiency', 'subclass', 'multiclass']) expect(boxes(key)).toHaveLength(1);
    expect(slotsLine()).toBe('Available level up slots - 8');
    fireEvent.click(screen.getByRole('button', { name: '+1 bonus to Proficiency 1' }));
    expect(slotsLine()).toBe('Available level up slots - 6');
    fireEvent.click(screen.getByRole('button', { name: 'Choose additional class 1' }));
    expect(slotsLine()).toBe('Available level up slots - 4');
    expect(option('subclass')).toBeNull();
    // Not saved yet: the class box is still free to clear.
    fireEvent.click(screen.getByRole('button', { name: 'Choose additional class 1' }));
    expect(boxes('subclass')).toHaveLength(1);
    expect(slotsLine()).toBe('Available level up slots - 6');
  });

  it('keeps a saved class box ticked for good', () => {
    service();
    renderBlock({
      level: 5,
      tier: 3,
      classes: { guardian: 4, wizard: 1 },
      subclasses: { guardian: 'stalwart', wizard: 'school_of_war' },
      subclasses_mastery: { stalwart: 1, school_of_war: 1 },
      domains: { wizard: 'codex' },
      leveling: { ...emptyLeveling, multiclass: 1 },
    });
    const box = screen.getByRole('button', { name: 'Choose additional class 1' });
    expect(box.getAttribute('aria-pressed')).toBe('true');
    expect((box as HTMLButtonElement).disabled).toBe(true);
    fireEvent.click(box);
    expect(box.getAttribute('aria-pressed')).toBe('true');
    expect(slotsLine()).toBe('Available level up slots - 6');
    // The class is taken: no choice left to make.
    expect(screen.queryByText('Select class for multiclassing')).toBeNull();
  });
});

describe('level up', () => {
  it('is refused at level 4 while a slot is left, and proceeds at 5', async () => {
    const fake = service();
    renderBlock({ level: 4, tier: 2, leveling: { ...emptyLeveling, health: 2, stress: 2, evasion: 1 } });
    fireEvent.click(screen.getByRole('button', { name: 'Level up' }));
    expect(await screen.findByText('Mark all level up slots before leveling')).toBeTruthy();
    expect(bodiesTo(fake.requests, '/characters/7.json')).toEqual([]);

    restore?.();
    document.body.innerHTML = '';
    const next = service();
    const harness = renderBlock({ level: 5, tier: 3 });
    fireEvent.click(screen.getByRole('button', { name: 'Level up' }));
    await waitFor(() => expect(harness.character().level).toBe(6));
    expect(bodiesTo(next.requests, '/characters/7.json')).toEqual([
      { character: { level: 6 }, only_head: false },
    ]);
  });

  it('shows the refusal of a failed level up and keeps the level', async () => {
    service(() => jsonResponse({ errors_list: ['Level must be a whole number from 1 to 10'] }, 422));
    const harness = renderBlock({ level: 10, tier: 4 });
    fireEvent.click(screen.getByRole('button', { name: 'Level up' }));
    expect(await screen.findByText('Level must be a whole number from 1 to 10')).toBeTruthy();
    expect(harness.character().level).toBe(10);
  });
});

describe('Save', () => {
  const pick = async (label: string, choice: string) => {
    fireEvent.click(await screen.findByRole('button', { name: new RegExp(`^${label}`) }));
    fireEvent.click(await screen.findByRole('option', { name: choice }));
  };

  it('sends a homebrew class with its subclass and domain once the class box is saved', async () => {
    const fake = service();
    const harness = renderBlock({ level: 5, tier: 3, leveling: { ...emptyLeveling, multiclass: 1 } });
    await pick('Select class for multiclassing', 'Witch');
    await pick('Select subclass for new class', 'Coven');
    await pick('Select domain from new class', 'hexes');
    expect(screen.getByText('Saving multiclass selection is not revertable, be careful!')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Save' }));
    await waitFor(() => expect(bodiesTo(fake.requests, '/characters/7.json')).toHaveLength(1));
    expect(bodiesTo(fake.requests, '/characters/7.json')[0].character).toEqual({
      leveling: { ...emptyLeveling, multiclass: 1 },
      classes: { guardian: 5, witch: 1 },
      subclasses: { guardian: 'stalwart', witch: 'coven' },
      subclasses_mastery: { stalwart: 1, coven: 1 },
      domains: { witch: 'hexes' },
    });
    await waitFor(() => expect(harness.character().classes).toEqual({ guardian: 5, witch: 1 }));
    expect(screen.queryByText('Select class for multiclassing')).toBeNull();
  });

  it('offers a built-in class its homebrew subclasses next to its own', async () => {
    service();
    renderBlock({ level: 5, tier: 3, leveling: { ...emptyLeveling, multiclass: 1 } });
    await pick('Select class for multiclassing', 'Wizard');
    fireEvent.click(await screen.findByRole('button', { name: /^Select subclass for new class/ }));
    expect(screen.getAllByRole('option').map((entry) => entry.textContent)).toEqual([
      'School of Knowledge',
      'School of War',
      'School of Runes',
    ]);
  });

  it('raises the chosen class subclass while an upgrade box waits', async () => {
    const fake = service();
    renderBlock({ level: 5, tier: 3, leveling: { ...emptyLeveling, subclass: 1 } });
    await pick('Select class for upgrade subclass mastery', 'Guardian');
    fireEvent.click(screen.getByRole('button', { name: 'Save' }));
    await waitFor(() => expect(bodiesTo(fake.requests, '/characters/7.json')).toHaveLength(1));
    expect(bodiesTo(fake.requests, '/characters/7.json')[0].character).toEqual({
      leveling: { ...emptyLeveling, subclass: 1 },
      subclasses_mastery: { stalwart: 2 },
    });
  });

  it('shows the refusal and keeps the ticked boxes and chosen traits', async () => {
    const fake = service(() => jsonResponse({ errors_list: ['Choose different known traits'] }, 422));
    const harness = renderBlock({
      level: 3,
      tier: 2,
      leveling: { ...emptyLeveling, traits: { '2': 1 } },
    });
    fireEvent.click(screen.getByRole('button', { name: 'Additional Stress slots 2' }));
    await pick('Select traits for this tier', 'Agility');
    fireEvent.click(await screen.findByRole('option', { name: 'Strength' }));
    fireEvent.click(screen.getByRole('button', { name: 'Save' }));
    expect(await screen.findByText('Choose different known traits')).toBeTruthy();
    expect(bodiesTo(fake.requests, '/characters/7.json')[0].character).toEqual({
      leveling: { ...emptyLeveling, traits: { '2': 1 }, stress: 2, selected_traits: { '2': ['agi', 'str'] } },
    });
    expect(
      screen.getByRole('button', { name: 'Additional Stress slots 2' }).getAttribute('aria-pressed'),
    ).toBe('true');
    expect(slotsLine()).toBe('Available level up slots - 1');
    expect(harness.character().leveling).toEqual({ ...emptyLeveling, traits: { '2': 1 } });
  });
});
