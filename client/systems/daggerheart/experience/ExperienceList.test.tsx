import { fireEvent, render, screen, waitFor } from '@solidjs/testing-library';
import { createSignal } from 'solid-js';
import { describe, expect, it } from 'vitest';
import { withProviders } from '../../../testing/providers';
import { ExperienceList } from './ExperienceList';
import type { Experience } from './types';

function mount(initial: Experience[], inputOpen = false) {
  const sent: Experience[][] = [];
  const [entries, setEntries] = createSignal(initial);
  render(
    withProviders(() => (
      <ExperienceList
        entries={entries()}
        inputOpen={inputOpen}
        onChange={(next) => {
          sent.push(next);
          setEntries(next);
        }}
      />
    )).wrapped,
  );
  return sent;
}

describe('experience list', () => {
  it('removes by position when two entries share an id, and stops lowering at 0', () => {
    const sent = mount([
      { id: 5, exp_name: 'Sailor', exp_level: 0 },
      { id: 5, exp_name: 'Thief', exp_level: 2 },
    ]);
    expect(screen.getByText('+2')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Sailor Level −' }));
    expect(sent).toEqual([]);
    fireEvent.click(screen.getByRole('button', { name: 'Sailor Level +' }));
    fireEvent.click(screen.getByRole('button', { name: 'Remove: Thief' }));
    expect(sent).toEqual([
      [
        { id: 5, exp_name: 'Sailor', exp_level: 1 },
        { id: 5, exp_name: 'Thief', exp_level: 2 },
      ],
      [{ id: 5, exp_name: 'Sailor', exp_level: 1 }],
    ]);
  });

  it('adds an entry at level 2 with an id below 1000 from the title button', async () => {
    const sent = mount([]);
    expect(screen.queryByLabelText('New experience')).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Add experience' }));
    expect(screen.getAllByRole('button')).toHaveLength(1);
    fireEvent.input(screen.getByLabelText('New experience'), { target: { value: 'Royal guard' } });
    fireEvent.click(await screen.findByRole('button', { name: 'Save' }));
    await waitFor(() => expect(sent).toHaveLength(1));
    const [added] = sent[0] ?? [];
    expect(added).toMatchObject({ exp_name: 'Royal guard', exp_level: 2 });
    expect(Number.isInteger(added?.id) && (added?.id ?? -1) >= 0 && (added?.id ?? 1000) < 1000).toBe(true);
    expect(screen.queryByLabelText('New experience')).toBeNull();
  });

  it('keeps the input line open while asked to', async () => {
    const sent = mount([], true);
    fireEvent.input(screen.getByLabelText('New experience'), { target: { value: 'Scholar' } });
    fireEvent.click(await screen.findByRole('button', { name: 'Save' }));
    await waitFor(() => expect(sent).toHaveLength(1));
    expect(screen.getByLabelText('New experience')).toBeTruthy();
  });
});
