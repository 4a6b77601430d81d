import { fireEvent, render, screen, waitFor } from '@solidjs/testing-library';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { fakeFetch, jsonResponse } from '../../testing/fakeShell';
import { withProviders } from '../../testing/providers';
import { AttacksPanel, type AttacksPanelProps } from './AttacksPanel';

let restore: (() => void) | undefined;
afterEach(() => {
  restore?.();
  localStorage.clear();
});

const longbow = {
  id: 1,
  name: 'Longbow',
  ready_to_use: true,
  attack_bonus: 5,
  damage: '1d8',
  damage_bonus: 3,
  range: '150/600',
  tags: { heavy: 'Heavy', two_handed: 'Two-handed' },
  notes: 'Elven make',
};
const flail = {
  id: 2,
  name: 'Flail',
  ready_to_use: false,
  attack_bonus: 4,
  damage: '2d6+1d4',
  damage_bonus: 0,
  distance: 5,
};
const rock = { id: 3, name: 'Rock', ready_to_use: false, attack_bonus: 1, damage: '1', damage_bonus: 0 };

function show(character: Record<string, unknown>, openers: Partial<AttacksPanelProps> = {}) {
  const { wrapped } = withProviders(() => (
    <AttacksPanel
      character={{ id: 9, name: 'Elf', ...character } as AttacksPanelProps['character']}
      {...openers}
    />
  ));
  return render(wrapped);
}

const rangeOf = (name: string) =>
  document.querySelector(`[data-attack="${name}"] .attack-range`)?.textContent;

describe('the attacks panel', () => {
  it('writes the longbow range in squares by default, then in feet and metres as chosen, and stores the choice', async () => {
    show({ provider: 'dnd5', attacks: [longbow] });
    await waitFor(() => expect(rangeOf('Longbow')).toBe('30/120 sq'));
    fireEvent.click(screen.getByRole('button', { name: 'Distance settings' }));
    for (const [option, expected] of [
      ['Imperial distance', '150/600 ft'],
      ['Metric distance', '45/180 m'],
      ['Show square distance', '30/120 sq'],
    ]) {
      fireEvent.click(document.querySelector('.attacks-settings .select-toggle') as HTMLElement);
      fireEvent.click(screen.getByRole('option', { name: option }));
      expect(rangeOf('Longbow')).toBe(expected);
    }
    await waitFor(() =>
      expect(JSON.parse(localStorage.getItem('DistanceSettings') ?? '{}')).toEqual({ dnd5: 'showSquares' }),
    );
    expect(screen.queryByRole('option', { name: 'Narrative distance' })).toBeNull();
  });

  it('shows Daggerheart bands by default and feet once imperial is stored', async () => {
    localStorage.setItem('DistanceSettings', JSON.stringify({ daggerheart: 'imperial' }));
    show({ provider: 'daggerheart', attacks: [{ ...longbow, range: 'far', trait: 'agi' }] });
    await waitFor(() => expect(rangeOf('Longbow')).toBe('60 ft'));
    localStorage.clear();
    document.body.innerHTML = '';
    show({ provider: 'daggerheart', attacks: [{ ...longbow, range: 'far' }] });
    await waitFor(() => expect(rangeOf('Longbow')).toBe('Far'));
  });

  it('leaves out an empty section and hands the damage dice to the roller', () => {
    const openD20Attack = vi.fn();
    const openD20Test = vi.fn();
    show({ provider: 'dnd5', attacks: [flail, rock] }, { openD20Attack, openD20Test });
    expect(screen.queryByText('Ready to use')).toBeNull();
    expect(screen.getByText('Reserve')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Flail +4' }));
    expect(openD20Attack).toHaveBeenCalledWith('/check attack "Flail"', 'Flail', 4, ['D6', 'D6', 'D4'], 0);
    fireEvent.click(screen.getByRole('button', { name: 'Rock +1' }));
    expect(openD20Test).toHaveBeenCalledWith('/check attack "Rock"', 'Rock', 1);
  });

  it('opens a tag with the rules text the service gives, and nothing when the fetch fails', async () => {
    const fake = fakeFetch((address) =>
      address.includes('/frontend/dnd/tags/weapon/heavy.json')
        ? jsonResponse({ value: 'Small creatures have disadvantage.' })
        : jsonResponse({ errors_list: ['Not found'] }, 404),
    );
    restore = fake.restore;
    show({ provider: 'dnd2024', attacks: [longbow] });
    fireEvent.click(screen.getByRole('button', { name: 'Two-handed' }));
    await new Promise((r) => setTimeout(r, 20));
    expect(screen.queryByRole('dialog')).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Heavy' }));
    const dialog = await screen.findByRole('dialog', { name: 'Heavy' });
    expect(dialog.textContent).toContain('Small creatures have disadvantage.');
  });
});
