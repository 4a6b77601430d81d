import { fireEvent, render, screen, waitFor, within } from '@solidjs/testing-library';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { fakeFetch, jsonResponse } from '../../testing/fakeShell';
import { withProviders } from '../../testing/providers';
import type { CharacterRecord } from '../types';
import { FeaturesPanel } from './FeaturesPanel';
import { originFilter } from './featuresBlock';

let restore: (() => void) | undefined;
afterEach(() => {
  restore?.();
  localStorage.clear();
});

const features = [
  {
    id: 1,
    slug: 'rage',
    title: 'Rage',
    kind: 'static',
    origin: 'class',
    limit: 3,
    used_count: null,
    limit_refresh: 'long_rest',
  },
  { id: 2, slug: 'luck', title: 'Luck', kind: 'static', origin: 'class', limit: 0, used_count: 2 },
  { id: 3, slug: 'darkvision', title: 'Darkvision', kind: 'update_result', origin: 'ancestry' },
  {
    id: 4,
    slug: 'tongues',
    title: 'Tongues',
    kind: 'many_from_list',
    origin: 'ancestry',
    value: ['elvish'],
    options: { elvish: { en: 'Elvish' }, dwarvish: { en: 'Dwarvish' } },
  },
  { id: 5, slug: 'diary', title: 'Diary', kind: 'text', origin: 'character' },
];

function service() {
  const fake = fakeFetch(() => jsonResponse({}));
  restore = fake.restore;
  const sent = () =>
    fake.requests
      .filter(({ init }) => init.method === 'PATCH')
      .map(({ url, init }) => [new URL(url, 'http://x').pathname, JSON.parse(String(init.body))]);
  return sent;
}

function show(character: Partial<CharacterRecord> = {}) {
  const reload = vi.fn(async () => undefined);
  const merge = vi.fn();
  const { wrapped } = withProviders(() => (
    <FeaturesPanel
      character={{ id: 7, provider: 'dnd5', name: 'Hero', features, ...character } as CharacterRecord}
      filters={[
        originFilter('class', ['class']),
        originFilter('ancestry', ['ancestry']),
        originFilter('personal', ['character']),
      ]}
      onReplaceCharacter={merge}
      onReloadCharacter={reload}
    />
  ));
  render(wrapped);
  return { reload, merge };
}

const card = (slug: string) => document.querySelector(`[data-feature="${slug}"]`) as HTMLElement;

describe('the features panel', () => {
  it('groups by the first filter, hides passive features and the personal tab when nothing is stored', async () => {
    service();
    show();
    await screen.findByRole('tab', { name: 'Class' });
    expect(screen.getAllByRole('tab').map((tab) => tab.textContent)).toEqual(['Class', 'Ancestry']);
    expect(screen.queryByText('Tongues')).toBeNull();
    fireEvent.click(screen.getByRole('tab', { name: 'Ancestry' }));
    expect(screen.getByText('Tongues')).toBeTruthy();
    expect(screen.queryByText('Darkvision')).toBeNull();

    // Ungrouped: one "All features" tab with every feature that is not passive, and the choice is stored.
    fireEvent.click(screen.getByRole('button', { name: 'Filter settings' }));
    fireEvent.click(screen.getByRole('button', { name: /^Filter settings/, expanded: false }));
    fireEvent.click(screen.getByRole('option', { name: 'Group features' }));
    expect(screen.getAllByRole('tab').map((tab) => tab.textContent)).toEqual(['All features']);
    expect(['Rage', 'Luck', 'Tongues', 'Diary'].every((title) => screen.queryByText(title))).toBe(true);
    expect(screen.queryByText('Darkvision')).toBeNull();
    await waitFor(() => expect(localStorage.getItem('FeaturesFiltersStatus')).toBe(''));
  });

  it('counts uses with a missing count as all spent for both buttons', async () => {
    const sent = service();
    const { reload } = show();
    await screen.findByText('Rage');
    const rage = within(card('rage'));
    expect(rage.getByText('0')).toBeTruthy();
    fireEvent.click(rage.getByRole('button', { name: 'Spend one use' }));
    fireEvent.click(rage.getByRole('button', { name: 'Restore one use' }));
    const luck = within(card('luck'));
    expect(luck.getByText('-2')).toBeTruthy();
    fireEvent.click(luck.getByRole('button', { name: 'Spend one use' }));
    await waitFor(() =>
      expect(sent()).toEqual([
        ['/frontend/dnd5/characters/7/feats/1.json', { character_feat: { used_count: 2 } }],
        ['/frontend/dnd5/characters/7/feats/2.json', { character_feat: { used_count: 3 } }],
      ]),
    );
    await waitFor(() => expect(reload).toHaveBeenCalledTimes(2));
    // The buttons sit beside the title: the feature stays closed.
    expect(card('rage').querySelector('.feature-body')).toBeNull();
  });

  it('removes an already chosen option from a many-from-list value', async () => {
    const sent = service();
    show();
    fireEvent.click(await screen.findByRole('tab', { name: 'Ancestry' }));
    fireEvent.click(within(card('tongues')).getByText('Tongues'));
    fireEvent.click(within(card('tongues')).getByRole('button', { expanded: false }));
    fireEvent.click(screen.getByRole('option', { name: 'Elvish' }));
    fireEvent.click(screen.getByRole('option', { name: 'Dwarvish' }));
    await waitFor(() =>
      expect(sent().map(([, body]) => body)).toEqual([
        { character_feat: { value: [] } },
        { character_feat: { value: ['dwarvish'] } },
      ]),
    );
  });

  it('spends Daggerheart hope only when it is there', async () => {
    const sent = service();
    const costly = [
      { id: 8, slug: 'rally', title: 'Rally', kind: 'static', origin: 'class', price: { hope: 2 } },
    ];
    const { merge } = show({
      provider: 'daggerheart',
      features: costly,
      hope_marked: 1,
      stress_marked: 0,
      stress_max: 6,
    });
    const box = await screen.findByRole('button', { name: 'Spend: Hope 2' });
    fireEvent.click(box);
    await new Promise((r) => setTimeout(r, 20));
    expect(sent()).toEqual([]);
    document.body.innerHTML = '';
    const again = show({
      provider: 'daggerheart',
      features: costly,
      hope_marked: 3,
      stress_marked: 0,
      stress_max: 6,
    });
    fireEvent.click(await screen.findByRole('button', { name: 'Spend: Hope 2' }));
    await waitFor(() => expect(again.merge).toHaveBeenCalledWith({ hope_marked: 1 }));
    expect(sent()).toEqual([
      ['/frontend/daggerheart/characters/7.json', { character: { hope_marked: 1 }, only_head: true }],
    ]);
    expect(merge).not.toHaveBeenCalled();
    await screen.findByText('Resource is spent');
  });
});
