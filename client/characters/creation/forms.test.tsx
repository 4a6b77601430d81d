import { fireEvent, render, screen, within } from '@solidjs/testing-library';
import type { Component } from 'solid-js';
import { afterEach, describe, expect, it } from 'vitest';
import type { SessionInputs } from '../../core/session';
import { readHomebrew } from '../../systems/homebrew';
import { fakeFetch, jsonResponse } from '../../testing/fakeShell';
import { withProviders } from '../../testing/providers';
import DaggerheartForm from './DaggerheartForm';
import Dnd2024Form from './Dnd2024Form';
import type { CreationFormProps } from './form';

let undo: Array<() => void> = [];
afterEach(() => {
  for (const step of undo) step();
  undo = [];
});

const homebrew = readHomebrew({
  daggerheart: {
    races: { sprite: { name: { en: 'Sprite' }, features: [{ slug: 'tiny', name: { en: 'Tiny' } }] } },
    communities: { seaborne: { name: { en: 'Pirates' } }, skyborne: { name: { en: 'Skyborne' } } },
    classes: { bard: { name: { en: 'Bard' }, domains: ['codex', 'grace'], subclasses: {} } },
    subclasses: { bard: { skald: { name: { en: 'Skald' }, spellcast: 'pre', mechanics: [] } } },
  },
  dnd2024: {
    races: { treant: { name: { en: 'Treant' }, legacies: {}, sizes: ['large'] } },
    backgrounds: { pirate: { name: { en: 'Pirate' } } },
  },
});

function open(
  form: Component<CreationFormProps>,
  options: { homebrew?: CreationFormProps['homebrew']; locale?: string; session?: SessionInputs } = {},
) {
  const fake = fakeFetch(() => jsonResponse({ errors_list: ['unexpected'] }, 422));
  undo.push(fake.restore);
  const Form = form;
  render(
    withProviders(
      () => (
        <Form provider="daggerheart" homebrew={options.homebrew} onBack={() => {}} onCreated={() => {}} />
      ),
      { locale: options.locale ?? 'en', session: { accessToken: 't', ...options.session } },
    ).wrapped,
  );
}

/** The labels a Select offers, read by opening it and closing it again. */
function options(label: RegExp): string[] {
  const toggle = screen.getByRole('button', { name: label });
  fireEvent.click(toggle);
  const list = within(screen.getByRole('listbox'))
    .getAllByRole('option')
    .map((option) => option.textContent ?? '');
  fireEvent.click(toggle);
  return list;
}

const choose = (label: RegExp, option: string) => {
  fireEvent.click(screen.getByRole('button', { name: label }));
  fireEvent.click(screen.getByRole('option', { name: option }));
};

describe('creation forms with homebrew', () => {
  it('offers no Daggerheart ancestry, community or class until the homebrew has arrived', async () => {
    open(DaggerheartForm);
    await screen.findByRole('button', { name: /^Community/ }, { timeout: 5000 });
    expect(screen.queryAllByRole('button', { name: /^(Ancestry|Community|Main class)/ })).toHaveLength(3);
    for (const label of [/^Ancestry/, /^Community/, /^Main class/]) {
      fireEvent.click(screen.getByRole('button', { name: label }));
      expect(screen.queryAllByRole('option')).toHaveLength(0);
      fireEvent.click(screen.getByRole('button', { name: label }));
    }
  });

  it('lays homebrew over the Daggerheart tables: replaced names keep their place, new entries follow', async () => {
    open(DaggerheartForm, { homebrew });
    await screen.findByRole('button', { name: /^Community/ });
    const communities = options(/^Community/);
    expect(communities.slice(3, 5)).toEqual(['Ridgeborne', 'Pirates']);
    expect(communities.at(-1)).toBe('Skyborne');
    expect(options(/^Ancestry/).at(-1)).toBe('Sprite');
    choose(/^Main class/, 'Bard');
    expect(options(/^Subclass/)).toEqual(['Skald']);
    // A class without homebrew subclasses keeps its own.
    choose(/^Main class/, 'Guardian');
    expect(options(/^Subclass/)).toEqual(['Stalwart', 'Vengeance']);
  });

  it('offers mixed-ancestry features only of ancestries that have two', async () => {
    open(DaggerheartForm, { homebrew });
    fireEvent.click(await screen.findByText('Mixed ancestry'));
    const main = options(/^Main feature/);
    expect(main[0]).toBe('Clank - Purposeful Design');
    expect(main).toHaveLength(18);
    expect(main.some((label) => label.startsWith('Sprite'))).toBe(false);
    expect(options(/^Secondary feature/)[1]).toBe('Drakona - Elemental Breath');
  });

  it('uses the Daggerheart translation variant chosen for Russian', async () => {
    open(DaggerheartForm, {
      homebrew,
      locale: 'ru',
      session: { providerLocales: { daggerheart: 'ru-DHM' } },
    });
    await screen.findByRole('button', { name: /^Происхождение/ });
    // The variant's name where it has one, the plain Russian one elsewhere.
    expect(options(/^Происхождение/).slice(0, 2)).toEqual(['Механоид', 'Дракона']);
  });

  it('lays homebrew species and backgrounds over the D&D 2024 tables and preselects their size', async () => {
    open(Dnd2024Form, { homebrew });
    await screen.findByRole('button', { name: /^Species/ });
    expect(options(/^Background/).at(-1)).toBe('Pirate');
    choose(/^Species/, 'Treant');
    expect(screen.getByRole('button', { name: /^Size/ }).textContent).toBe('Large');
    expect(screen.queryByRole('button', { name: /^Legacy/ })).toBeNull();
  });
});
