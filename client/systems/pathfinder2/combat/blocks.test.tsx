import { fireEvent, render, screen, waitFor } from '@solidjs/testing-library';
import { afterEach, describe, expect, it } from 'vitest';
import { blockHarness, bodiesTo } from '../../../sheet/testing';
import { fakeFetch, jsonResponse } from '../../../testing/fakeShell';
import { withProviders } from '../../../testing/providers';
import { DamageImpactBlock } from './DamageImpactBlock';
import { HealthBlock } from './HealthBlock';
import { RestBlock } from './RestBlock';
import { StaticBlock } from './StaticBlock';

let restore: (() => void) | undefined;
afterEach(() => restore?.());

const pf2 = (record: Record<string, unknown>) => blockHarness({ provider: 'pathfinder2', ...record });
const stats = { armor_class: 18, perception: 7, speed: 25, speeds: { swim: 15, fly: 30 } };

describe('stats row', () => {
  it.each([
    [{ ...stats }, 3],
    [{ ...stats, class_dc: 19 }, 4],
    [{ ...stats, class_dc: null }, 3],
  ])('shows the class DC only when set', (record, count) => {
    const harness = pf2(record);
    const { container } = render(withProviders(() => <StaticBlock {...harness.props()} />).wrapped);
    expect(container.querySelectorAll('.stat')).toHaveLength(count);
    expect(screen.getByText('Swim speed - 15')).toBeTruthy();
    expect(screen.getByText('Fly speed - 30')).toBeTruthy();
  });

  it('rolls perception as initiative', () => {
    const harness = pf2(stats);
    render(withProviders(() => <StaticBlock {...harness.props()} />).wrapped);
    fireEvent.click(screen.getByRole('button', { name: 'Perception +7' }));
    expect(harness.rolls).toEqual([['/check initiative empty', 'Perception', 7]]);
  });
});

describe('health block', () => {
  const health = { current: 20, max: 30, temp: 5 };

  it('stores damage and healing as computed, ignores a zero amount, and keeps the amount', async () => {
    const fake = fakeFetch(() => jsonResponse({}));
    restore = fake.restore;
    const harness = pf2({ health, dying_condition_value: 0, max_dying: 4 });
    render(withProviders(() => <HealthBlock {...harness.props()} />).wrapped);
    const amount = screen.getByRole('textbox', { name: 'Amount' }) as HTMLInputElement;
    fireEvent.click(screen.getByRole('button', { name: 'Damage' }));
    expect(fake.requests).toHaveLength(0);
    fireEvent.input(amount, { target: { value: '8' } });
    fireEvent.click(screen.getByRole('button', { name: 'Damage' }));
    await waitFor(() => expect(harness.character().health).toEqual({ current: 17, max: 30, temp: 0 }));
    expect(amount.value).toBe('8');
    fireEvent.input(amount, { target: { value: '15' } });
    fireEvent.click(screen.getByRole('button', { name: 'Heal' }));
    await waitFor(() => expect(harness.character().health).toEqual({ current: 30, max: 30, temp: 0 }));
    expect(bodiesTo(fake.requests, '/characters/7.json')).toEqual([
      { character: { health: { current: 17, max: 30, temp: 0 } }, only_head: true },
      { character: { health: { current: 30, max: 30, temp: 0 } }, only_head: true },
    ]);
    expect((screen.getByRole('button', { name: 'Temp health −' }) as HTMLButtonElement).disabled).toBe(true);
  });

  it('shows a refusal and changes nothing', async () => {
    const fake = fakeFetch(() => jsonResponse({ errors_list: ['Character is locked'] }, 422));
    restore = fake.restore;
    const harness = pf2({ health, dying_condition_value: 1, max_dying: 4 });
    render(withProviders(() => <HealthBlock {...harness.props()} />).wrapped);
    fireEvent.click(screen.getByRole('button', { name: 'Temp health +' }));
    await screen.findByText('Character is locked');
    expect(harness.character().health).toBe(health);
    expect(bodiesTo(fake.requests, '/characters/7.json')[0].character).toEqual({
      health: { ...health, temp: 6 },
    });
  });

  it('ticks every dying mark at the maximum and untick sends one less', async () => {
    const fake = fakeFetch(() => jsonResponse({}));
    restore = fake.restore;
    const harness = pf2({ health, dying_condition_value: 4, max_dying: 4 });
    render(withProviders(() => <HealthBlock {...harness.props()} />).wrapped);
    const marks = screen.getAllByRole('button', { name: /^Dying condition value/ });
    expect(marks.map((mark) => mark.getAttribute('aria-pressed'))).toEqual(['true', 'true', 'true', 'true']);
    fireEvent.click(marks[3] as HTMLElement);
    await waitFor(() => expect(harness.character().dying_condition_value).toBe(3));
  });
});

describe('damage impact block', () => {
  it('lists the combined impacts and shows plain type keys it does not know', () => {
    const harness = pf2({
      damage_reduction: {},
      total_damage_reduction: {
        fire: { weakness: 5, resistance: 2 },
        poison: { immune: true },
        '<i>x</i>': { weakness: 1 },
      },
    });
    render(withProviders(() => <DamageImpactBlock {...harness.props()} />).wrapped);
    expect(screen.getByText('Fire - Weakness 5, Resistance 2')).toBeTruthy();
    expect(screen.getByText('Poison - Immunity')).toBeTruthy();
    expect(screen.getByText('<i>x</i> - Weakness 1')).toBeTruthy();
  });

  it('saves the working copy and takes both members of the reply', async () => {
    const stored = { immune: {}, resistance: { fire: 3 }, weakness: {} };
    const fake = fakeFetch(() =>
      jsonResponse({
        character: {
          damage_reduction: stored,
          total_damage_reduction: { fire: { resistance: 3 } },
          name: 'ignored',
        },
      }),
    );
    restore = fake.restore;
    const harness = pf2({
      name: 'Kyra',
      damage_reduction: { immune: {}, resistance: { fire: 2 }, weakness: {} },
      total_damage_reduction: { fire: { resistance: 2 } },
    });
    render(withProviders(() => <DamageImpactBlock {...harness.props()} />).wrapped);
    fireEvent.click(screen.getByRole('button', { name: 'Edit' }));
    expect(screen.getByText('Resistance Fire 2')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Remove: Resistance Fire' }));
    fireEvent.click(await screen.findByRole('button', { name: 'Save' }));
    await waitFor(() => expect(harness.character().damage_reduction).toEqual(stored));
    expect(bodiesTo(fake.requests, '/characters/7.json')[0]).toEqual({
      character: { damage_reduction: { immune: {}, resistance: {}, weakness: {} } },
      only_head: false,
    });
    expect(harness.character().total_damage_reduction).toEqual({ fire: { resistance: 3 } });
    expect(harness.character().name).toBe('Kyra');
    expect(screen.getByText('Fire - Resistance 3')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Edit' }));
    expect(screen.getByText('Resistance Fire 3')).toBeTruthy();
  });
});

describe('rest block', () => {
  it('sends the record values, reloads and tells; a refusal is shown', async () => {
    let refuse = false;
    const fake = fakeFetch(() =>
      refuse ? jsonResponse({ errors_list: ['Too tired'] }, 422) : jsonResponse({}),
    );
    restore = fake.restore;
    const harness = pf2({ abilities: { con: 14 }, health: { current: 3, max: 28, temp: 0 } });
    render(withProviders(() => <RestBlock {...harness.props()} />).wrapped);
    fireEvent.click(screen.getByRole('button', { name: 'Perform rest' }));
    await screen.findByText('Rest is completed');
    expect(harness.reloads()).toBe(1);
    expect(bodiesTo(fake.requests, '/pathfinder2/characters/7/rest.json')).toEqual([
      { constitution: 14, health_limit: 28 },
    ]);
    refuse = true;
    fireEvent.click(screen.getByRole('button', { name: 'Perform rest' }));
    await screen.findByText('Too tired');
    expect(harness.reloads()).toBe(1);
  });
});
