import { fireEvent, render, screen, waitFor, within } from '@solidjs/testing-library';
import { afterEach, describe, expect, it } from 'vitest';
import { blockHarness, bodiesTo } from '../../../sheet/testing';
import { fakeFetch, jsonResponse } from '../../../testing/fakeShell';
import { withProviders } from '../../../testing/providers';
import { DomainCards } from './DomainCards';

let restore: (() => void) | undefined;
afterEach(() => restore?.());

let cardNumber = 100;
const catalogueCard = (slug: string, title: string, domain: string, level: number, type = 'spell') => ({
  id: ++cardNumber,
  slug,
  title,
  description: `<p>${title} text.</p><img src="x" onerror="alert(1)">`,
  origin_value: domain,
  conditions: { level },
  info: { type },
});

const ownedCard = (
  id: string,
  slug: string,
  title: string,
  domain: string,
  ready: boolean,
  extra: Record<string, unknown> = {},
) => ({
  id,
  slug,
  title,
  description: `<p>${title} text.</p>`,
  origin_value: domain,
  level: 1,
  ready_to_use: ready,
  notes: '',
  info: { type: 'spell', recall: 1 },
  ...extra,
});

const record = {
  id: 7,
  provider: 'daggerheart',
  level: 2,
  domain_cards_max: 3,
  spellcast_traits: ['know'],
  modified_traits: { know: 2, pre: -1 },
  selected_domains: ['codex', 'grace'],
  homebrew_domains: {},
};

const catalogue = [
  catalogueCard('book-of-ava', 'Book of Ava', 'codex', 1),
  catalogueCard('book-of-illiat', 'Book of Illiat', 'codex', 1),
  catalogueCard('book-of-tyfar', 'Book of Tyfar', 'codex', 2, 'grimoire'),
  catalogueCard('deft-deceiver', 'Deft Deceiver', 'grace', 1, 'ability'),
  catalogueCard('starlight', 'Starlight', 'moonlit', 1),
];

interface Replies {
  add?: () => unknown;
  change?: () => unknown;
  remove?: () => unknown;
}

/** A service double answering the block's calls: the catalogue, the character's cards and their changes. */
function serve(cards: unknown[], replies: Replies = {}) {
  return fakeFetch((url, init) => {
    if (url.includes('/characters/7/spells/')) {
      const reply = init.method === 'DELETE' ? replies.remove : replies.change;
      return jsonResponse(reply?.() ?? {});
    }
    if (url.includes('/characters/7/spells.json')) {
      if (init.method === 'POST') return jsonResponse(replies.add?.() ?? {});
      return jsonResponse({ spells: cards });
    }
    if (url.includes('/daggerheart/spells.json')) return jsonResponse({ spells: catalogue });
    return jsonResponse({});
  });
}

function show(extra: Record<string, unknown> = {}) {
  const harness = blockHarness({ ...record, ...extra });
  render(withProviders(() => <DomainCards {...harness.props()} />).wrapped);
  return harness;
}

const loadout = () => document.querySelector('.dh-loadout') as HTMLElement;
const vault = () => document.querySelector('.dh-vault') as HTMLElement;
const panel = (domain: string) => document.querySelector(`[data-domain="${domain}"]`) as HTMLElement;

describe('Daggerheart domain cards, main view', () => {
  it('shows the limit and spellcast traits, counts loadout domains largest first, and keeps notes as text', async () => {
    const fake = serve([
      ownedCard('c1', 'deft-deceiver', 'Deft Deceiver', 'grace', true, { info: { type: 'ability' } }),
      ownedCard('c2', 'book-of-ava', 'Book of Ava', 'codex', true, { notes: '<b>keep</b> handy' }),
      ownedCard('c3', 'book-of-illiat', 'Book of Illiat', 'codex', true),
      ownedCard('c4', 'book-of-tyfar', 'Book of Tyfar', 'codex', false, { level: 2 }),
    ]);
    restore = fake.restore;
    const harness = show();

    const roll = await screen.findByRole('button', { name: 'Knowledge +2' });
    expect(
      fake.requests.some((request) => request.url.includes('/daggerheart/spells.json?max_level=2')),
    ).toBe(true);
    expect((await screen.findByText('Cards limit')).nextElementSibling?.textContent).toBe('3');
    fireEvent.click(roll);
    expect(harness.rolls).toEqual([['/check attack know', undefined, 2]]);

    // The vault card has no part in the counts, and the tie-free order is by count.
    const counts = within(loadout()).getByRole('list', { name: 'Loadout cards per domain' });
    expect(
      within(counts)
        .getAllByRole('listitem')
        .map((item) => item.textContent),
    ).toEqual(['Codex - 2', 'Grace - 1']);
    expect(within(loadout()).getByText('Loadout limit - 5')).toBeTruthy();
    expect(within(loadout()).getByText('Grace (1 Level), Ability')).toBeTruthy();
    expect(within(vault()).getByText('Codex (2 Level), Spell')).toBeTruthy();
    expect(within(vault()).queryByText('Book of Ava')).toBeNull();

    // A note is the user's text, shown as typed; descriptions go through the sanitiser.
    expect(within(loadout()).getByText('<b>keep</b> handy')).toBeTruthy();
    await within(loadout()).findByText('Book of Ava text.');
    expect(document.querySelector('img[onerror]')).toBeNull();
  });

  it('shows no counts and empty lists for a character without cards', async () => {
    restore = serve([]).restore;
    show();
    await screen.findByText('Loadout');
    expect(screen.getByText('Vault')).toBeTruthy();
    expect(document.querySelector('.dh-domain-counts')).toBeNull();
    expect(document.querySelectorAll('.dh-card')).toHaveLength(0);
  });

  it('moves a card to the vault and back, sending the opposite flag and reloading the character', async () => {
    const fake = serve([ownedCard('c1', 'book-of-ava', 'Book of Ava', 'codex', true)]);
    restore = fake.restore;
    const harness = show();

    fireEvent.click(
      await screen.findByRole('button', { name: 'Move to the vault: Book of Ava (recall cost 1)' }),
    );
    await waitFor(() => expect(within(vault()).getByText('Book of Ava')).toBeTruthy());
    expect(harness.reloads()).toBe(1);
    fireEvent.click(screen.getByRole('button', { name: 'Move to the loadout: Book of Ava (recall cost 1)' }));
    await waitFor(() => expect(within(loadout()).getByText('Book of Ava')).toBeTruthy());
    expect(bodiesTo(fake.requests, '/spells/c1.json')).toEqual([
      { character_spell: { ready_to_use: false } },
      { character_spell: { ready_to_use: true } },
    ]);
  });

  it('saves a note from the dialog', async () => {
    const fake = serve([ownedCard('c1', 'book-of-ava', 'Book of Ava', 'codex', true)]);
    restore = fake.restore;
    const harness = show();

    fireEvent.click(await screen.findByRole('button', { name: 'Book of Ava' }));
    const dialog = await screen.findByRole('dialog', { name: 'Domain card note' });
    fireEvent.input(within(dialog).getByLabelText('Domain card note'), { target: { value: 'Twice a rest' } });
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save' }));
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    expect(within(loadout()).getByText('Twice a rest')).toBeTruthy();
    expect(bodiesTo(fake.requests, '/spells/c1.json')).toEqual([
      { character_spell: { notes: 'Twice a rest' } },
    ]);
    expect(harness.reloads()).toBe(1);
  });

  it('shows the refusal of a move, a note and a removal and keeps the card as it was', async () => {
    const refusal = () => ({
      errors_list: ['Your loadout is full'],
      errors: { base: ['Your loadout is full'] },
    });
    restore = serve([ownedCard('c1', 'book-of-ava', 'Book of Ava', 'codex', false)], {
      change: refusal,
      remove: refusal,
    }).restore;
    const harness = show();

    fireEvent.click(await screen.findByRole('button', { name: /^Move to the loadout: Book of Ava/ }));
    expect(await screen.findByText('Your loadout is full')).toBeTruthy();
    expect(within(vault()).getByText('Book of Ava')).toBeTruthy();

    fireEvent.click(screen.getByRole('button', { name: 'Book of Ava' }));
    const dialog = await screen.findByRole('dialog');
    fireEvent.input(within(dialog).getByLabelText('Domain card note'), { target: { value: 'Lost' } });
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save' }));
    await waitFor(() => expect(within(dialog).getByRole('button', { name: 'Save' }).ariaBusy).toBeNull());
    expect(screen.getByRole('dialog')).toBeTruthy();
    fireEvent.keyDown(document, { key: 'Escape' });
    expect(screen.queryByText('Lost')).toBeNull();

    fireEvent.click(screen.getByRole('button', { name: 'Remove Book of Ava' }));
    await waitFor(() => expect(screen.getAllByText('Your loadout is full').length).toBeGreaterThan(0));
    await waitFor(() =>
      expect(screen.getByRole('button', { name: 'Remove Book of Ava' }).ariaBusy).toBeNull(),
    );
    expect(within(vault()).getByText('Book of Ava')).toBeTruthy();
    expect(harness.reloads()).toBe(0);
  });
});

describe('Daggerheart domain cards, selecting view', () => {
  it('dims an owned card without an add button, and offers it again once removed', async () => {
    const fake = serve([ownedCard('c1', 'book-of-ava', 'Book of Ava', 'codex', true)], {
      add: () => ({ spell: ownedCard('c2', 'book-of-illiat', 'Book of Illiat', 'codex', true) }),
    });
    restore = fake.restore;
    const harness = show();

    fireEvent.click(await screen.findByRole('button', { name: 'Add domain cards' }));
    fireEvent.click(within(panel('codex')).getByRole('button', { name: 'Codex' }));
    const ava = panel('codex').querySelector('[data-card="book-of-ava"]') as HTMLElement;
    expect(ava.classList.contains('dimmed')).toBe(true);
    expect(within(ava).queryByRole('button')).toBeNull();
    // Lowest level first within the domain.
    expect(
      [...panel('codex').querySelectorAll('.dh-card')].map((card) => card.getAttribute('data-card')),
    ).toEqual(['book-of-ava', 'book-of-illiat', 'book-of-tyfar']);
    expect(within(panel('codex')).getByText('Grimoire (2 Level)')).toBeTruthy();

    fireEvent.click(within(panel('codex')).getByRole('button', { name: 'Add Book of Illiat' }));
    expect(await screen.findByText('Domain card is added')).toBeTruthy();
    expect(bodiesTo(fake.requests, '/characters/7/spells.json')).toEqual([{ spell_id: 102 }]);
    await waitFor(() =>
      expect(within(panel('codex')).queryByRole('button', { name: 'Add Book of Illiat' })).toBeNull(),
    );
    expect(harness.reloads()).toBe(1);

    // The new card heads the loadout; removing the first one makes it addable again.
    fireEvent.click(screen.getByRole('button', { name: 'Back' }));
    const titles = () => [...loadout().querySelectorAll('.dh-card-title')].map((title) => title.textContent);
    expect(titles()).toEqual(['Book of Illiat', 'Book of Ava']);
    fireEvent.click(screen.getByRole('button', { name: 'Remove Book of Ava' }));
    await waitFor(() => expect(titles()).toEqual(['Book of Illiat']));
    fireEvent.click(screen.getByRole('button', { name: 'Add domain cards' }));
    fireEvent.click(within(panel('codex')).getByRole('button', { name: 'Codex' }));
    expect(within(panel('codex')).getByRole('button', { name: 'Add Book of Ava' })).toBeTruthy();
  });

  it('lists the open domains, and every domain with homebrew ones last once "Only available" is off', async () => {
    restore = serve([]).restore;
    show({
      selected_domains: ['grace', 'moonlit'],
      homebrew_domains: { moonlit: { name: { en: 'Moonlit', ru: 'Лунный' } }, blade: { name: 'Edge' } },
    });

    fireEvent.click(await screen.findByRole('button', { name: 'Add domain cards' }));
    const panels = () =>
      [...document.querySelectorAll('.dh-domain-panel .collapsible-title')].map((t) => t.textContent);
    expect(panels()).toEqual(['Grace', 'Moonlit']);
    fireEvent.click(screen.getByText('Only available'));
    // A homebrew domain with a built-in key renames it where it stands.
    expect(panels()).toEqual([
      'Arcana',
      'Edge',
      'Bone',
      'Codex',
      'Grace',
      'Midnight',
      'Sage',
      'Splendor',
      'Valor',
      'Dread',
      'Moonlit',
    ]);
    fireEvent.click(within(panel('moonlit')).getByRole('button', { name: 'Moonlit' }));
    expect(within(panel('moonlit')).getByText('Starlight')).toBeTruthy();
  });

  it('shows the refusal of an add and keeps the lists as they were', async () => {
    const fake = serve([], { add: () => ({ errors_list: ['No cards left of your limit'] }) });
    restore = fake.restore;
    const harness = show();

    fireEvent.click(await screen.findByRole('button', { name: 'Add domain cards' }));
    fireEvent.click(within(panel('grace')).getByRole('button', { name: 'Grace' }));
    fireEvent.click(within(panel('grace')).getByRole('button', { name: 'Add Deft Deceiver' }));
    expect(await screen.findByText('No cards left of your limit')).toBeTruthy();
    expect(screen.queryByText('Domain card is added')).toBeNull();
    expect(within(panel('grace')).getByRole('button', { name: 'Add Deft Deceiver' })).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Back' }));
    expect(document.querySelectorAll('.dh-card')).toHaveLength(0);
    expect(harness.reloads()).toBe(0);
  });
});
