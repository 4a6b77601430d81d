import { fireEvent, render, screen, waitFor, within } from '@solidjs/testing-library';
import { afterEach, describe, expect, it } from 'vitest';
import { blockHarness, bodiesTo } from '../../../sheet/testing';
import { fakeFetch, jsonResponse } from '../../../testing/fakeShell';
import { withProviders } from '../../../testing/providers';
import { LevelingBlock } from './LevelingBlock';

let restore: (() => void) | undefined;
afterEach(() => restore?.());

const catalogue = [
  {
    id: 'sudden_charge',
    title: 'Sudden Charge',
    description: '<p>Stride twice, then <b>Strike</b>.</p><img src="x" onerror="alert(1)">',
    origin_values: ['fighter', 'flourish'],
    info: { multiple: false },
    conditions: { level: 1 },
  },
  {
    id: 'fighter_late',
    title: 'Late Fighter Feat',
    description: '',
    origin_values: ['fighter'],
    info: { multiple: false },
    conditions: { level: 4 },
  },
  {
    id: 'tricky',
    title: '<i>Tricky</i>',
    description: '',
    origin_values: ['fighter'],
    info: { multiple: false },
    conditions: { level: 1 },
  },
  {
    id: 'elf_step',
    title: 'Elf Step',
    description: '',
    origin_values: ['elf'],
    info: { multiple: false },
    conditions: { level: 1 },
  },
];
const tags = { fighter: 'Fighter', flourish: 'Flourish', elf: 'Elf' };

/** A service with a talents list that the POST and DELETE calls change, as the real one does. */
function talentsService(
  chosenAtStart: Array<Record<string, unknown>>,
  failures: Record<string, Response> = {},
) {
  let chosen = [...chosenAtStart];
  const fake = fakeFetch((url, init) => {
    const path = url.split('?')[0] ?? '';
    const method = init.method ?? 'GET';
    const failure = failures[`${method} ${path.replace(/^.*\/characters\/7/, '')}`];
    if (failure) return failure;
    if (path.endsWith('/talents.json') && method === 'GET') {
      return jsonResponse({ tags, feats: catalogue, character_feats: chosen });
    }
    if (path.endsWith('/talents.json') && method === 'POST') {
      const { feat } = JSON.parse(String(init.body));
      const entry = catalogue.find((item) => item.id === feat.id);
      chosen = [
        ...chosen,
        { id: '900', type: feat.type, level: feat.level, feat: { id: feat.id, title: entry?.title } },
      ];
      return jsonResponse({});
    }
    const removed = /\/talents\/([^/]+)\.json$/.exec(path);
    if (removed && method === 'DELETE') {
      chosen = chosen.filter((entry) => entry.id !== removed[1]);
      return jsonResponse({});
    }
    return jsonResponse({ character: { level: 3 } });
  });
  restore = fake.restore;
  return fake;
}

const renderBlock = (record: Record<string, unknown>) => {
  const harness = blockHarness({ provider: 'pathfinder2', ...record });
  render(withProviders(() => <LevelingBlock {...harness.props()} />).wrapped);
  return harness;
};

describe('level and experience', () => {
  it('sends experience only as a whole number of 0 or more, Head-only', async () => {
    const fake = talentsService([]);
    const harness = renderBlock({ level: 1, main_class: 'wizard', experience: 40 });
    const field = screen.getByLabelText('Experience') as HTMLInputElement;
    expect(field.value).toBe('40');
    for (const text of ['-5', 'lots']) {
      fireEvent.input(field, { target: { value: text } });
      fireEvent.click(await screen.findByRole('button', { name: 'Save experience' }));
    }
    await screen.findByRole('button', { name: 'Save experience' });
    expect(bodiesTo(fake.requests, '/characters/7.json')).toEqual([]);

    // The notice is the shared dictionary's text, which loads on its own.
    await waitFor(() => expect(document.documentElement.lang).toBe('en'));
    fireEvent.input(field, { target: { value: '120' } });
    fireEvent.click(screen.getByRole('button', { name: 'Save experience' }));
    await waitFor(() => expect(harness.character().experience).toBe(120));
    expect(bodiesTo(fake.requests, '/characters/7.json')).toEqual([
      { character: { experience: 120 }, only_head: true },
    ]);
    // A merge is the same character: the talents are not asked for again.
    expect(fake.requests.filter((request) => request.url.includes('/talents.json'))).toHaveLength(1);
    expect(await screen.findByText('Character is updated')).toBeTruthy();
  });

  it('raises the level by a Full update and shows a refusal as alerts', async () => {
    const fake = talentsService([], {
      'PATCH .json': jsonResponse({ errors_list: ['Level is too high'] }, 422),
    });
    const harness = renderBlock({ level: 20, main_class: 'wizard' });
    fireEvent.click(screen.getByRole('button', { name: 'Level up' }));
    await waitFor(() => expect(screen.getByText('Level is too high')).toBeTruthy());
    expect(bodiesTo(fake.requests, '/characters/7.json')).toEqual([
      { character: { level: 21 }, only_head: false },
    ]);
    expect(harness.character().level).toBe(20);
    expect(document.querySelector('.pf2-level-value')?.textContent).toBe('20 level');
  });
});

describe('feat slots', () => {
  it('fills a class slot through the dialog: preset tag, eligible feats, sanitised description', async () => {
    const fake = talentsService([]);
    const harness = renderBlock({ level: 2, main_class: 'fighter', race: 'elf' });
    fireEvent.click(await screen.findByRole('button', { name: '1 level' }));
    const slot = screen.getAllByRole('listitem').find((item) => item.dataset.slot === 'class') as HTMLElement;
    fireEvent.click(within(slot).getByRole('button', { name: 'Not selected' }));

    const dialog = await screen.findByRole('dialog', { name: 'Choose feat' });
    expect(within(dialog).getByRole('button', { name: 'Remove tag Fighter' })).toBeTruthy();
    fireEvent.click(within(dialog).getByRole('button', { name: /Class feat/ }));
    // The level-4 feat waits; the title with markup in it is text, never markup.
    expect(
      within(dialog)
        .getAllByRole('option')
        .map((option) => option.textContent),
    ).toEqual(['<i>Tricky</i>', 'Sudden Charge']);
    fireEvent.click(within(dialog).getByRole('option', { name: 'Sudden Charge' }));
    expect(within(dialog).getByRole('list', { name: 'Feat tags' }).textContent).toBe('FighterFlourish');
    await waitFor(() => expect(dialog.querySelector('.markup b')?.textContent).toBe('Strike'));
    expect(dialog.querySelector('.markup')?.innerHTML).not.toContain('onerror');

    fireEvent.click(within(dialog).getByRole('button', { name: 'Confirm feat selection' }));
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    expect(bodiesTo(fake.requests, '/talents.json')).toEqual([
      { feat: { id: 'sudden_charge', type: 'class', level: 1 } },
    ]);
    await waitFor(() => expect(within(slot).getByText('Sudden Charge')).toBeTruthy());
    expect(harness.reloads()).toBe(1);
  });

  it('changing the tags clears the chosen feat', async () => {
    talentsService([]);
    renderBlock({ level: 1, main_class: 'fighter', race: 'elf' });
    fireEvent.click(await screen.findByRole('button', { name: '1 level' }));
    const slot = screen
      .getAllByRole('listitem')
      .find((item) => item.dataset.slot === 'additional') as HTMLElement;
    fireEvent.click(within(slot).getByRole('button', { name: 'Not selected' }));
    const dialog = await screen.findByRole('dialog');
    fireEvent.click(within(dialog).getByRole('button', { name: /Additional feat/ }));
    expect(within(dialog).getAllByRole('option')).toHaveLength(3);
    fireEvent.click(within(dialog).getByRole('option', { name: 'Elf Step' }));
    expect(within(dialog).getByRole('button', { name: 'Confirm feat selection' })).toBeTruthy();

    fireEvent.click(within(dialog).getByRole('button', { name: /Select tags/ }));
    fireEvent.click(within(dialog).getByRole('option', { name: 'Flourish' }));
    expect(within(dialog).queryByRole('button', { name: 'Confirm feat selection' })).toBeNull();
    fireEvent.click(within(dialog).getByRole('button', { name: /Additional feat/ }));
    expect(
      within(dialog)
        .getAllByRole('option', { selected: false })
        .map((option) => option.textContent),
    ).toContain('Sudden Charge');
  });

  it('removes a chosen feat, and keeps it when the service refuses', async () => {
    const chosen = [
      { id: '31', type: 'ancestry', level: 1, feat: { id: 'elf_step', title: 'Elf Step' } },
      { id: '32', type: 'additional', level: 1, feat: { id: 'tricky', title: 'Tricky' } },
    ];
    const fake = talentsService(chosen, {
      'DELETE /talents/32.json': jsonResponse({ errors_list: ['Not yours'] }, 403),
    });
    const harness = renderBlock({ level: 1, main_class: 'wizard', race: 'elf' });
    fireEvent.click(await screen.findByRole('button', { name: '1 level' }));
    // Ancestry, the chosen additional feat, and one more empty additional slot.
    expect(screen.getAllByRole('listitem').map((item) => item.dataset.slot)).toEqual([
      'ancestry',
      'additional',
      'additional',
    ]);

    fireEvent.click(screen.getByRole('button', { name: 'Remove Tricky' }));
    await waitFor(() => expect(screen.getByText('Not yours')).toBeTruthy());
    expect(screen.getByText('Tricky')).toBeTruthy();

    fireEvent.click(screen.getByRole('button', { name: 'Remove Elf Step' }));
    await waitFor(() => expect(screen.queryByText('Elf Step')).toBeNull());
    expect(
      fake.requests.filter((request) => request.init.method === 'DELETE').map((r) => r.url.split('?')[0]),
    ).toEqual([
      '/frontend/pathfinder2/characters/7/talents/32.json',
      '/frontend/pathfinder2/characters/7/talents/31.json',
    ]);
    expect(harness.reloads()).toBe(1);
    const ancestry = screen
      .getAllByRole('listitem')
      .find((item) => item.dataset.slot === 'ancestry') as HTMLElement;
    expect(within(ancestry).getByRole('button', { name: 'Not selected' })).toBeTruthy();
  });
});
