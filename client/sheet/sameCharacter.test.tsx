import { fireEvent, render, screen, waitFor } from '@solidjs/testing-library';
import { createSignal, type JSX } from 'solid-js';
import { afterEach, describe, expect, it } from 'vitest';
import { RollPanel } from '../dice/RollPanel';
import { createDiceRoller } from '../dice/roller';
import { dnd5BonusConfig } from '../systems/dnd/bonusTargets';
import { fakeFetch, jsonResponse } from '../testing/fakeShell';
import { withProviders } from '../testing/providers';
import { bonusesBlock } from './bonuses/bonusesBlock';
import { Coins } from './coins/Coins';
import { Conditions } from './conditions/Conditions';
import { createEquipmentStore } from './equipment/equipmentStore';
import { FeaturesPanel } from './features/FeaturesPanel';
import { originFilter } from './features/featuresBlock';
import { Languages } from './languages/Languages';
import { notesBlock } from './notes/notesBlock';
import { CustomResources } from './resources/CustomResources';
import type { CharacterRecord, MergeIntoCharacter, ReloadCharacter } from './types';

let restore: (() => void) | undefined;
afterEach(() => {
  restore?.();
  localStorage.clear();
});

interface Sheet {
  character: () => CharacterRecord;
  merge: MergeIntoCharacter;
  reload: ReloadCharacter;
}

const hero = {
  id: 7,
  provider: 'dnd5',
  name: 'Hero',
  money: 0,
  conditions: [],
  languages: ['common'],
  features: [
    { id: 1, slug: 'rage', title: 'Rage', kind: 'static', origin: 'class', limit: 3, used_count: 0 },
    { id: 2, slug: 'keen', title: 'Keen Senses', kind: 'static', origin: 'race', limit: 2, used_count: 0 },
  ],
} as unknown as CharacterRecord;

/** Requests the blocks send; every one succeeds with an empty reply. */
function service() {
  const fake = fakeFetch(() => jsonResponse({}));
  restore = fake.restore;
  return () =>
    fake.requests.map(({ url, init }) => `${init.method ?? 'GET'} ${new URL(url, 'http://x').pathname}`);
}

/**
 * A block over a record held as the Sheet host holds it: merges and reloads bring a new object
 * for the same character, and `switchTo` opens another character.
 */
function mount(block: (sheet: Sheet) => JSX.Element) {
  const [character, setCharacter] = createSignal<CharacterRecord>(hero);
  const merge: MergeIntoCharacter = (partial) =>
    setCharacter((current) => ({ ...current, ...partial }) as CharacterRecord);
  const reload: ReloadCharacter = async () => {
    const fresh = { ...character() } as CharacterRecord;
    setCharacter(fresh);
    return fresh;
  };
  render(withProviders(() => block({ character, merge, reload })).wrapped);
  return {
    merge,
    switchTo: (id: number) => setCharacter({ ...hero, id } as CharacterRecord),
  };
}

/** What the sheet frame hands a block, read as it renders. */
const blockProps = (sheet: Sheet) => ({
  get character() {
    return sheet.character();
  },
  onReplaceCharacter: sheet.merge,
  onReloadCharacter: sheet.reload,
  dice: {},
  view: 'right' as const,
});

const selected = (name: string) => screen.getByRole('tab', { name }).getAttribute('aria-selected');
const choose = async (select: string, option: string) => {
  fireEvent.click(screen.getByRole('button', { name: new RegExp(`^${select}`) }));
  fireEvent.click(await screen.findByRole('option', { name: option }));
};
const fieldValue = (label: string) => (screen.getByLabelText(label) as HTMLInputElement).value;

interface Case {
  name: string;
  block: (sheet: Sheet) => JSX.Element;
  /** What the user does to give the block state of its own. */
  act: () => Promise<unknown>;
  /** Holds while the block keeps that state. */
  kept: () => void;
  /** Holds once another character's id has started the block over. */
  startedOver?: () => void;
}

const cases: Case[] = [
  {
    name: 'features panel: the chosen filter tab, after a counter change reloads the character',
    block: (sheet) => (
      <FeaturesPanel
        character={sheet.character()}
        filters={[originFilter('class', ['class']), originFilter('race', ['race'])]}
        onReplaceCharacter={sheet.merge}
        onReloadCharacter={sheet.reload}
      />
    ),
    act: async () => {
      fireEvent.click(await screen.findByRole('tab', { name: 'Race' }));
      fireEvent.click(await screen.findByRole('button', { name: 'Spend one use' }));
      await new Promise((settle) => setTimeout(settle, 20));
    },
    kept: () => {
      expect(selected('Race')).toBe('true');
      expect(screen.getByText('Keen Senses')).toBeTruthy();
    },
    startedOver: () => expect(selected('Class')).toBe('true'),
  },
  {
    name: 'coins: the chosen unit and amount, after a money change is merged',
    block: (sheet) => <Coins character={sheet.character()} onReplaceCharacter={sheet.merge} />,
    act: async () => {
      await choose('Change measure', 'Gold');
      fireEvent.input(screen.getByLabelText('Amount'), { target: { value: '5' } });
      fireEvent.click(screen.getByRole('button', { name: 'Add money' }));
      await waitFor(() =>
        expect(document.querySelector('[data-unit="gold"] .coins-value')?.textContent).toBe('5'),
      );
    },
    kept: () => {
      expect(screen.getByRole('button', { name: /^Change measure/ }).textContent).toContain('Gold');
      expect(fieldValue('Amount')).toBe('5');
    },
    startedOver: () => {
      expect(screen.getByRole('button', { name: /^Change measure/ }).textContent).toContain('Copper');
      expect(fieldValue('Amount')).toBe('0');
    },
  },
  {
    name: 'conditions: the selection the block keeps, when another field is merged',
    block: (sheet) => (
      <Conditions
        character={sheet.character()}
        conditions={{ blinded: { name: { en: 'Blinded' }, description: { en: 'Cannot see.' } } }}
      />
    ),
    act: async () => {
      await choose('Active conditions', 'Blinded');
      await screen.findByText('Cannot see.');
    },
    kept: () => expect(screen.getByText('Cannot see.')).toBeTruthy(),
    startedOver: () => expect(screen.queryByText('Cannot see.')).toBeNull(),
  },
  {
    name: 'languages: the list the block keeps, when another field is merged',
    block: (sheet) => (
      <Languages character={sheet.character()} defaults={{ elvish: { name: { en: 'Elvish' } } }} />
    ),
    act: async () => {
      fireEvent.click(screen.getByRole('button', { name: 'Languages' }));
      fireEvent.input(screen.getByLabelText('New language'), { target: { value: 'Gnomish' } });
      fireEvent.click(screen.getByRole('button', { name: 'Add language' }));
      await screen.findByText('Gnomish');
    },
    kept: () => expect(screen.getByText('Gnomish')).toBeTruthy(),
  },
  {
    name: 'notes: a note being written',
    block: (sheet) => {
      const Block = notesBlock().component;
      return <Block {...blockProps(sheet)} />;
    },
    act: async () => {
      fireEvent.click(screen.getByRole('button', { name: 'Add new note' }));
      fireEvent.input(screen.getByLabelText('Title'), { target: { value: 'Plans' } });
    },
    kept: () => expect(fieldValue('Title')).toBe('Plans'),
  },
  {
    name: 'custom resources: the open settings',
    block: (sheet) => <CustomResources character={sheet.character()} onReplaceCharacter={sheet.merge} />,
    act: async () => {
      fireEvent.click(screen.getByRole('button', { name: 'Custom resources settings' }));
      await screen.findByRole('button', { name: 'New custom resource' });
    },
    kept: () => expect(screen.getByRole('button', { name: 'New custom resource' })).toBeTruthy(),
  },
  {
    name: 'roll panel: an open roll',
    block: (sheet) => {
      const roller = createDiceRoller('dnd');
      return <RollPanel roller={roller} provider="dnd" characterId={sheet.character().id} />;
    },
    act: async () => {
      fireEvent.click(screen.getByRole('button', { name: 'D20: Free roll' }));
      await screen.findByRole('button', { name: 'Roll' });
    },
    kept: () => expect(screen.getByRole('button', { name: 'Roll' })).toBeTruthy(),
    startedOver: () => expect(screen.queryByRole('button', { name: 'Roll' })).toBeNull(),
  },
];

describe('a block of the same character', () => {
  it.each(cases)('keeps its own state: $name', async (entry) => {
    service();
    const sheet = mount(entry.block);
    await entry.act();
    entry.kept();
    sheet.merge({ money: 123, name: 'Renamed' });
    await new Promise((settle) => setTimeout(settle, 20));
    entry.kept();
    if (entry.startedOver) {
      sheet.switchTo(8);
      await waitFor(entry.startedOver);
    }
  });

  it('fetches its lists once per character, not once per merge', async () => {
    const requests = service();
    const sheet = mount((props) => {
      const Bonuses = bonusesBlock('Dnd5Bonuses', dnd5BonusConfig).component;
      createEquipmentStore({
        owner: props.character,
        forCampaign: () => false,
        weaponsKinds: () => [],
        reloadCharacter: () => undefined,
        addedNotice: () => '',
      });
      return <Bonuses {...blockProps(props)} />;
    });
    await waitFor(() => expect(requests().length).toBeGreaterThan(0));
    await new Promise((settle) => setTimeout(settle, 20));
    const first = requests();
    expect(first.some((request) => request.includes('/bonuses'))).toBe(true);
    expect(first.some((request) => request.includes('/items'))).toBe(true);
    sheet.merge({ money: 5 });
    await new Promise((settle) => setTimeout(settle, 20));
    expect(requests()).toEqual(first);
    sheet.switchTo(8);
    await waitFor(() => expect(requests().length).toBe(first.length * 2));
  });
});
