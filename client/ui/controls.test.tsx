import { fireEvent, render, screen } from '@solidjs/testing-library';
import { createSignal } from 'solid-js';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { withProviders } from '../testing/providers';
import { Collapsible } from './Collapsible';
import { LoadingIndicator } from './LoadingIndicator';
import { TextInput } from './TextInput';
import { Toggle } from './Toggle';

describe('controls', () => {
  afterEach(() => vi.useRealTimers());

  it('a numeric input keeps digits only and reports Enter separately', () => {
    const typed: string[] = [];
    const entered: string[] = [];
    render(() => (
      <TextInput
        label="Level"
        kind="numeric"
        value=""
        onInput={(v) => typed.push(v)}
        onEnter={(v) => entered.push(v)}
      />
    ));
    const input = screen.getByLabelText('Level') as HTMLInputElement;
    expect(input.inputMode).toBe('numeric');
    fireEvent.input(input, { target: { value: '1a2-' } });
    expect(typed).toEqual(['12']);
    expect(input.value).toBe('12');
    fireEvent.keyDown(input, { key: 'a' });
    fireEvent.keyDown(input, { key: 'Enter' });
    expect(entered).toEqual(['12']);
  });

  it('a toggle shows what its owner decides and ignores clicks while disabled', () => {
    const [checked, setChecked] = createSignal(false);
    const [disabled, setDisabled] = createSignal(false);
    render(() => (
      <Toggle
        label="Proficient"
        checked={checked()}
        disabled={disabled()}
        onToggle={() => setChecked(!checked())}
      />
    ));
    const box = screen.getByRole('checkbox', { name: 'Proficient' }) as HTMLInputElement;
    fireEvent.click(screen.getByText('Proficient'));
    expect(box.checked).toBe(true);
    setDisabled(true);
    fireEvent.click(box);
    expect(checked()).toBe(true);
    expect(box.checked).toBe(true);
  });

  it('a collapsible opens on its title, hands the click to its parent while disabled, and obeys an outside state', () => {
    let parentClicks = 0;
    const [disabled, setDisabled] = createSignal(false);
    const [forced, setForced] = createSignal<boolean | undefined>(undefined);
    render(() => (
      <Collapsible title="Spells" disabled={disabled()} open={forced()} onParentClick={() => parentClicks++}>
        <p>Fireball</p>
      </Collapsible>
    ));
    const title = screen.getByRole('button', { name: 'Spells' });
    expect(screen.queryByText('Fireball')).toBeNull();
    fireEvent.click(title);
    expect(screen.getByText('Fireball')).toBeTruthy();
    setDisabled(true);
    fireEvent.click(title);
    expect(parentClicks).toBe(1);
    expect(screen.getByText('Fireball')).toBeTruthy();
    setForced(false);
    expect(screen.queryByText('Fireball')).toBeNull();
  });

  it('the loading indicator adds a dot each second and starts over after three', async () => {
    vi.useFakeTimers();
    const { wrapped } = withProviders(() => <LoadingIndicator />, { locale: 'ru' });
    render(wrapped);
    const status = document.querySelector('.loading-indicator');
    const texts: string[] = [];
    for (let i = 0; i < 5; i++) {
      texts.push(status?.textContent ?? '');
      await vi.advanceTimersByTimeAsync(1000);
    }
    expect(texts).toEqual([
      'Загрузка данных',
      'Загрузка данных.',
      'Загрузка данных..',
      'Загрузка данных...',
      'Загрузка данных',
    ]);
  });
});
