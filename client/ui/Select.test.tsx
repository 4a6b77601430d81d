import { fireEvent, render, screen } from '@solidjs/testing-library';
import { createSignal } from 'solid-js';
import { describe, expect, it } from 'vitest';
import { withProviders } from '../testing/providers';
import { filterItems, Select } from './Select';

const items = { elf: 'High Elf', dwarf: 'Hill Dwarf', human: 'Human', halfling: 'Lightfoot Halfling' };

describe('Select filtering', () => {
  it.each([
    ['', 4],
    ['hi', 4],
    ['HIL', 1],
    ['elf', 1],
    ['l', 4],
    ['zzz', 0],
  ])('filter %j lists %d items', (filter, count) => {
    expect(filterItems(items, filter)).toHaveLength(count);
  });
});

describe('Select', () => {
  it('filters from 3 typed characters and reports null for "Cancel selection"', async () => {
    const chosen: Array<string | null> = [];
    const { wrapped } = withProviders(() => {
      const [value, setValue] = createSignal<string | null>('human');
      return (
        <Select
          label="Race"
          items={items}
          selectedValue={value()}
          withEmpty
          searchable
          onSelect={(key) => {
            chosen.push(key);
            setValue(key);
          }}
        />
      );
    });
    render(wrapped);
    const toggle = await screen.findByRole('button', { name: 'Race Human' });
    fireEvent.click(toggle);
    const filter = await screen.findByPlaceholderText('Type for filtering (from 3 characters)');
    fireEvent.input(filter, { target: { value: 'hi' } });
    expect(screen.getAllByRole('option')).toHaveLength(5);
    fireEvent.input(filter, { target: { value: 'HIL' } });
    expect(screen.getAllByRole('option').map((o) => o.textContent)).toEqual([
      'Cancel selection',
      'Hill Dwarf',
    ]);
    // A click on the list's own field leaves it open.
    fireEvent.click(filter);
    expect(toggle.getAttribute('aria-expanded')).toBe('true');
    fireEvent.click(screen.getByText('Cancel selection'));
    expect(chosen).toEqual([null]);
    expect(toggle.getAttribute('aria-expanded')).toBe('false');
    expect(screen.queryByRole('listbox')).toBeNull();
  });

  it('keeps a multi list open, marks the chosen items and joins them in item order', async () => {
    const { wrapped } = withProviders(() => {
      const [values, setValues] = createSignal<string[]>([]);
      return (
        <Select
          label="Languages"
          items={items}
          multi
          selectedValues={values()}
          onSelect={(key) =>
            key && setValues((v) => (v.includes(key) ? v.filter((k) => k !== key) : [...v, key]))
          }
        />
      );
    });
    render(wrapped);
    fireEvent.click(await screen.findByRole('button', { name: /Languages/ }));
    fireEvent.click(screen.getByText('Human'));
    fireEvent.click(screen.getByText('High Elf'));
    expect(screen.getByRole('listbox')).toBeTruthy();
    expect(screen.getByRole('option', { name: 'High Elf' }).getAttribute('aria-selected')).toBe('true');
    expect(screen.getByRole('button', { name: /Languages/ }).textContent).toContain('High Elf, Human');
  });

  it('does not open while disabled and closes on a click outside', async () => {
    const { wrapped } = withProviders(() => {
      const [disabled, setDisabled] = createSignal(true);
      return (
        <>
          <button type="button" onClick={() => setDisabled(false)}>
            outside
          </button>
          <Select label="Size" items={items} disabled={disabled()} onSelect={() => {}} />
        </>
      );
    });
    render(wrapped);
    const toggle = await screen.findByRole('button', { name: /Size/ });
    fireEvent.click(toggle);
    expect(screen.queryByRole('listbox')).toBeNull();
    fireEvent.click(screen.getByText('outside'));
    fireEvent.click(toggle);
    expect(screen.getByRole('listbox')).toBeTruthy();
    fireEvent.click(screen.getByText('outside'));
    expect(screen.queryByRole('listbox')).toBeNull();
  });

  it('is operable by keyboard: arrow down opens and focuses, Enter chooses, Escape closes', async () => {
    const chosen: Array<string | null> = [];
    const { wrapped } = withProviders(() => (
      <Select label="Race" items={items} onSelect={(k) => chosen.push(k)} />
    ));
    render(wrapped);
    const toggle = await screen.findByRole('button', { name: /Race/ });
    fireEvent.keyDown(toggle, { key: 'ArrowDown' });
    await Promise.resolve();
    expect(document.activeElement?.textContent).toBe('High Elf');
    fireEvent.keyDown(document.activeElement as Element, { key: 'ArrowDown' });
    fireEvent.keyDown(document.activeElement as Element, { key: 'Enter' });
    expect(chosen).toEqual(['dwarf']);
    expect(document.activeElement).toBe(toggle);
    fireEvent.keyDown(toggle, { key: 'ArrowDown' });
    await Promise.resolve();
    fireEvent.keyDown(document.activeElement as Element, { key: 'Escape' });
    expect(screen.queryByRole('listbox')).toBeNull();
  });
});
