import { fireEvent, render, screen, waitFor } from '@solidjs/testing-library';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { Reply } from '../../../core/api';
import { useLocalization } from '../../../i18n/Localization';
import { fakeFetch, jsonResponse } from '../../../testing/fakeShell';
import { withProviders } from '../../../testing/providers';
import { AncestryPicker, type AncestryPickerProps } from './AncestryPicker';
import type { PickerState } from './picker';

let undo: Array<() => void> = [];
afterEach(() => {
  for (const step of undo) step();
  undo = [];
});

const trait = (origin_value: string, slug: string, price: number, description = '') => ({
  origin_value,
  slug,
  price,
  title: slug,
  description,
});

const catalogue = {
  ancestries: [
    trait('human', 'resolve', 1, '<p>Steady <script>window.bad = 1</script><b>mind</b></p>'),
    trait('human', 'frail', -1),
    trait('human', 'slow', -1),
    trait('human', 'grit', 0),
    trait('elf', 'sun_sensitive', -1),
    trait('elf', 'elf_sight', 0),
    trait('dwarf', 'tough', 1),
    trait('giant', 'huge', 2),
  ],
};

function service(chosen: unknown = { human: ['frail', 'grit'], elf: ['sun_sensitive'] }) {
  const fake = fakeFetch((address) => {
    if (address.startsWith('/frontend/dc20/ancestries.json')) return jsonResponse(catalogue);
    if (address.startsWith('/frontend/dc20/characters/12/ancestries.json')) return jsonResponse(chosen);
    return jsonResponse({ errors_list: ['unexpected'] }, 422);
  });
  undo.push(fake.restore);
  return fake;
}

/** Shows a dictionary text, so that a test can wait until the dictionary has arrived. */
function DictionaryProbe() {
  const { t } = useLocalization();
  return <span>{t('cancel')}</span>;
}

function open(props: AncestryPickerProps, locale = 'en') {
  const ui = () => (
    <>
      <DictionaryProbe />
      <AncestryPicker {...props} />
    </>
  );
  render(withProviders(ui, { locale, session: { accessToken: 't' } }).wrapped);
}

const tick = (label: string) => fireEvent.click(screen.getByLabelText(label));
const panel = (name: string) => screen.getByRole('button', { name });

describe('ancestry trait picker, form mode', () => {
  it('starts from 5 points, reports every change and hides the others once two ancestries have traits', async () => {
    service();
    const reports: PickerState[] = [];
    open({ mode: 'form', onChange: (state) => reports.push(state) });
    expect(await screen.findByText('Points - 5')).toBeTruthy();
    await screen.findByRole('button', { name: 'Human' });
    expect(screen.getAllByRole('button').map((button) => button.textContent)).toEqual([
      'AncestriesPoints - 5',
      'Human',
      'Elf',
      'Dwarf',
    ]);
    fireEvent.click(panel('Human'));
    expect(screen.getAllByRole('checkbox').map((box) => box.parentElement?.textContent)).toEqual([
      'Show description',
      'resolve (1)',
      'grit (0)',
      'frail (-1)',
      'slow (-1)',
    ]);
    tick('frail (-1)');
    expect(screen.getByText('Points - 6')).toBeTruthy();
    fireEvent.click(panel('Elf'));
    tick('elf_sight (0)');
    expect(screen.queryByRole('button', { name: 'Dwarf' })).toBeNull();
    expect(panel('Human (1)')).toBeTruthy();
    tick('elf_sight (0)');
    expect(screen.getByRole('button', { name: 'Dwarf' })).toBeTruthy();
    expect(reports.at(-1)).toEqual({
      ancestry_feats: { human: ['frail'] },
      ancestry_points: 6,
      minor: 0,
      negative: 1,
    });
    expect(reports).toHaveLength(3);
    expect(screen.queryByRole('button', { name: 'Save' })).toBeNull();
  });

  it('shows descriptions only when asked, through the sanitiser', async () => {
    service();
    open({ mode: 'form', onChange: () => {} });
    fireEvent.click(await screen.findByRole('button', { name: 'Human' }));
    expect(screen.queryByText('mind')).toBeNull();
    tick('Show description');
    expect(await screen.findByText('mind')).toBeTruthy();
    expect(document.querySelector('.ancestry-picker script')).toBeNull();
  });

  it('names ancestries in Russian', async () => {
    service();
    open({ mode: 'form', onChange: () => {} }, 'ru');
    expect(await screen.findByRole('button', { name: 'Человек' })).toBeTruthy();
  });
});

describe('ancestry trait picker, sheet mode', () => {
  const character = { id: 12, ancestry_points: 3 };

  it('loads the chosen traits, counts them and saves the selection', async () => {
    service();
    const onSave = vi.fn(async (): Promise<Reply> => ({ character: {} }));
    open({ mode: 'sheet', character, onSave });
    await screen.findByText('Cancel', {}, { timeout: 5000 });
    // The sheet shows the picker folded.
    fireEvent.click(await screen.findByRole('button', { name: 'Ancestries Points - 3' }));
    fireEvent.click(await screen.findByRole('button', { name: 'Human (2)' }));
    tick('frail (-1)');
    fireEvent.click(screen.getByRole('button', { name: 'Save' }));
    await waitFor(() => expect(onSave).toHaveBeenCalledTimes(1));
    expect(onSave).toHaveBeenCalledWith({
      ancestry_feats: { human: ['grit'], elf: ['sun_sensitive'] },
      ancestry_points: 2,
    });
    expect(await screen.findByText('Character is updated')).toBeTruthy();
  });

  it.each([
    [
      'three negative traits, counted with the loaded ones',
      ['elf_sight (0)', 'slow (-1)'],
      'Maximum 2 negative traits',
    ],
    ['the two minor traits it was loaded with', [], 'Maximum 1 minor trait'],
  ])('refuses %s and sends nothing', async (_, toggles, message) => {
    service({ human: ['frail', 'grit'], elf: ['sun_sensitive', 'elf_sight'] });
    const onSave = vi.fn(async (): Promise<Reply> => ({}));
    open({ mode: 'sheet', character, onSave });
    fireEvent.click(await screen.findByRole('button', { name: /^Ancestries/ }));
    fireEvent.click(await screen.findByRole('button', { name: 'Human (2)' }));
    fireEvent.click(screen.getByRole('button', { name: 'Elf (2)' }));
    for (const label of toggles) tick(label);
    fireEvent.click(screen.getByRole('button', { name: 'Save' }));
    expect(await screen.findByText(message)).toBeTruthy();
    expect(onSave).not.toHaveBeenCalled();
  });

  it('shows the service’s messages when saving fails and keeps the choice', async () => {
    service({ human: ['resolve'] });
    const onSave = vi.fn(async (): Promise<Reply> => ({ errors_list: ['Not enough points'] }));
    open({ mode: 'sheet', character, onSave });
    fireEvent.click(await screen.findByRole('button', { name: /^Ancestries/ }));
    await screen.findByRole('button', { name: 'Human (1)' });
    fireEvent.click(screen.getByRole('button', { name: 'Save' }));
    expect(await screen.findByText('Not enough points')).toBeTruthy();
    expect(panel('Human (1)')).toBeTruthy();
  });

  // Saving then would store an empty selection over the character's traits.
  it('refuses to save when the chosen traits cannot be read, and shows why', async () => {
    service({ errors_list: ['Forbidden'] });
    const onSave = vi.fn(async (): Promise<Reply> => ({}));
    open({ mode: 'sheet', character, onSave });
    fireEvent.click(await screen.findByRole('button', { name: 'Ancestries Points - 3' }));
    expect((await screen.findByRole('alert')).textContent).toBe(
      'The chosen traits could not be loaded, so nothing can be saved. Forbidden',
    );
    fireEvent.click(screen.getByRole('button', { name: 'Human' }));
    tick('resolve (1)');
    fireEvent.click(screen.getByRole('button', { name: 'Save' }));
    expect(await screen.findByText('Forbidden', { selector: '.notice' })).toBeTruthy();
    expect(onSave).not.toHaveBeenCalled();
  });

  it('refuses to save while the chosen traits are still on their way', async () => {
    let answer: (response: Response) => void = () => undefined;
    const fake = fakeFetch((address) =>
      address.startsWith('/frontend/dc20/ancestries.json')
        ? jsonResponse(catalogue)
        : new Promise<Response>((resolve) => {
            answer = resolve;
          }),
    );
    undo.push(fake.restore);
    const onSave = vi.fn(async (): Promise<Reply> => ({}));
    open({ mode: 'sheet', character, onSave });
    await screen.findByText('Cancel', {}, { timeout: 5000 });
    fireEvent.click(await screen.findByRole('button', { name: /^Ancestries/ }));
    fireEvent.click(screen.getByRole('button', { name: 'Save' }));
    expect(
      await screen.findByText('The chosen traits could not be loaded, so nothing can be saved.'),
    ).toBeTruthy();
    expect(onSave).not.toHaveBeenCalled();
    answer(jsonResponse({ human: ['resolve'] }));
    await screen.findByRole('button', { name: 'Human (1)' });
    fireEvent.click(screen.getByRole('button', { name: 'Save' }));
    await waitFor(() => expect(onSave).toHaveBeenCalledTimes(1));
  });
});
