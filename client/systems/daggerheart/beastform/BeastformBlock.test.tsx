import { fireEvent, render, screen, waitFor, within } from '@solidjs/testing-library';
import { afterEach, describe, expect, it } from 'vitest';
import { blockHarness, bodiesTo } from '../../../sheet/testing';
import { fakeFetch, jsonResponse } from '../../../testing/fakeShell';
import { withProviders } from '../../../testing/providers';
import { BeastformBlock } from './BeastformBlock';
import { TransformationBlock } from './TransformationBlock';

let restore: (() => void) | undefined;
afterEach(() => restore?.());

const form = (en: string, tier: number, advantages?: string[]) => ({
  name: { en },
  tier,
  examples: { en: `${en} examples` },
  ...(advantages ? { advantages } : {}),
  features: { [`${en.toLowerCase()}_trick`]: { en: `${en} trick` } },
});

const catalogue = {
  beastforms: {
    agile_scout: form('Agile Scout', 1, ['sneak', 'locate']),
    armored_sentry: form('Armored Sentry', 2, ['dig']),
    winged_beast: form('Winged Beast', 2, ['scare']),
    great_predator: form('Great Predator', 3, ['attack']),
    legendary_beast: form('Legendary Beast', 3),
    legendary_hybrid: { ...form('Legendary Hybrid', 3), examples: undefined },
  },
  advantages: {
    sneak: { en: 'sneak' },
    locate: { en: 'locate' },
    dig: { en: 'dig' },
    scare: { en: 'scare' },
    attack: { en: 'attack' },
  },
};

const characterPath = '/frontend/daggerheart/characters/7.json';

// The record the fake service holds: the shown character, as a Full update's reply carries all of it.
let stored: () => Record<string, unknown> = () => ({});

/** The catalogue and a Full update answering with the merged record, or a refusal when `refuse` says so. */
function serve(
  options: { catalogueReply?: unknown; refuse?: (sent: Record<string, unknown>) => boolean } = {},
) {
  const fake = fakeFetch((url, init) => {
    const path = url.split('?')[0] ?? '';
    if (path.endsWith('/config/beastforms.json')) return jsonResponse(options.catalogueReply ?? catalogue);
    if (path.endsWith(characterPath) && init.method === 'PATCH') {
      const sent = JSON.parse(String(init.body)).character as Record<string, unknown>;
      if (options.refuse?.(sent))
        return jsonResponse({ errors: ['No'], errors_list: ['Not this form'] }, 422);
      return jsonResponse({ character: { ...stored(), ...sent } });
    }
    return jsonResponse({ errors_list: ['Unexpected'] }, 500);
  });
  restore = fake.restore;
  return fake;
}

function show(record: Record<string, unknown>) {
  const harness = blockHarness({ provider: 'daggerheart', can_have_beastform: true, ...record });
  stored = harness.character;
  render(withProviders(() => <BeastformBlock {...harness.props()} />).wrapped);
  return harness;
}

const openSelect = async (label: string) => {
  const toggle = await screen.findByRole('button', { name: new RegExp(`^${label}`) });
  fireEvent.click(toggle);
  return screen.getByRole('listbox');
};
const options = (list: HTMLElement) =>
  within(list)
    .getAllByRole('option')
    .map((option) => option.textContent);

describe('choosing a beastform', () => {
  it('lists the natural form and the forms up to the character tier with their tier', async () => {
    serve();
    show({ tier: 2 });
    await screen.findByText(/While in Beastform/);
    await waitFor(async () =>
      expect(options(await openSelect('Beastform'))).toEqual([
        'Natural form',
        'Agile Scout T1',
        'Armored Sentry T2',
        'Winged Beast T2',
      ]),
    );
  });

  it('sends the form with no beast and no hybrid, and describes it', async () => {
    const fake = serve();
    const harness = show({ tier: 1, beastform: null });
    fireEvent.click(
      await within(await openSelect('Beastform')).findByRole('option', { name: 'Agile Scout T1' }),
    );
    expect(await screen.findByText('Character is updated')).toBeTruthy();
    expect(bodiesTo(fake.requests, characterPath)).toEqual([
      { character: { beastform: 'agile_scout', beast: null, hybrid: {} }, only_head: false },
    ]);
    expect(harness.character().beastform).toBe('agile_scout');
    expect(screen.getByText('Examples: Agile Scout examples')).toBeTruthy();
    expect(screen.getByText('Advantages: sneak, locate')).toBeTruthy();
  });

  it('says why a form was refused and shows the earlier form again', async () => {
    serve({ refuse: () => true });
    show({ tier: 2, beastform: 'agile_scout' });
    fireEvent.click(
      await within(await openSelect('Beastform')).findByRole('option', { name: 'Winged Beast T2' }),
    );
    expect(await screen.findByText('Not this form')).toBeTruthy();
    expect(screen.getByRole('button', { name: /^Beastform/ }).textContent).toContain('Agile Scout T1');
    expect(screen.getByText('Advantages: sneak, locate')).toBeTruthy();
  });

  it('offers only the natural form when the catalogue cannot be read', async () => {
    serve({ catalogueReply: { errors: ['Down'], errors_list: ['Down'] } });
    show({ tier: 4 });
    const list = await openSelect('Beastform');
    await waitFor(() => expect(options(list)).toEqual(['Natural form']));
    expect(screen.getByText(/While in Beastform/)).toBeTruthy();
  });

  it('builds a legendary beast on a tier-1 base form', async () => {
    const fake = serve();
    show({ tier: 3, beastform: 'legendary_beast' });
    const list = await openSelect('Select base beastform');
    await waitFor(() => expect(options(list)).toEqual(['Agile Scout T1']));
    fireEvent.click(within(list).getByRole('option', { name: 'Agile Scout T1' }));
    expect(await screen.findByText('Examples: Agile Scout examples')).toBeTruthy();
    expect(bodiesTo(fake.requests, characterPath)).toEqual([
      { character: { beast: 'agile_scout', hybrid: {} }, only_head: false },
    ]);
  });
});

describe('a legendary hybrid', () => {
  it('joins two base forms at most, however high the tier, and sends nothing for a third', async () => {
    const fake = serve();
    show({ tier: 4, beastform: 'legendary_hybrid', hybrid: {} });
    expect(await screen.findByText(/mark an additional Stress/)).toBeTruthy();
    const list = await openSelect('Select base beastforms for hybrid');
    await waitFor(() =>
      expect(options(list)).toEqual(['Agile Scout T1', 'Armored Sentry T2', 'Winged Beast T2']),
    );
    fireEvent.click(within(list).getByRole('option', { name: 'Agile Scout T1' }));
    await screen.findByText('Character is updated');
    fireEvent.click(within(list).getByRole('option', { name: 'Armored Sentry T2' }));
    await waitFor(() => expect(bodiesTo(fake.requests, characterPath)).toHaveLength(2));
    fireEvent.click(within(list).getByRole('option', { name: 'Winged Beast T2' }));
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(bodiesTo(fake.requests, characterPath).map((body) => Object.keys(body.character.hybrid))).toEqual([
      ['agile_scout'],
      ['agile_scout', 'armored_sentry'],
    ]);
  });

  it('sends the ticked advantages on save, and drops unsaved ticks on cancel', async () => {
    const fake = serve();
    const hybrid = { agile_scout: { adv: [], features: [] }, armored_sentry: { adv: ['dig'], features: [] } };
    show({ tier: 3, beastform: 'legendary_hybrid', hybrid });
    expect(await screen.findByText('Advantages: dig')).toBeTruthy();
    fireEvent.click(await screen.findByRole('button', { name: 'Hybrid settings' }));
    const sneak = () => screen.getByRole<HTMLInputElement>('checkbox', { name: 'sneak' });
    fireEvent.click(sneak());
    expect(sneak().checked).toBe(true);
    fireEvent.click(await screen.findByRole('button', { name: 'Cancel' }));
    expect(sneak().checked).toBe(false);
    fireEvent.click(sneak());
    fireEvent.click(screen.getByRole('checkbox', { name: 'Agile Scout trick' }));
    fireEvent.click(screen.getByRole('button', { name: 'Save' }));
    expect(await screen.findByText('Advantages: sneak, dig')).toBeTruthy();
    expect(bodiesTo(fake.requests, characterPath)).toEqual([
      {
        character: {
          hybrid: {
            agile_scout: { adv: ['sneak'], features: ['agile scout_trick'] },
            armored_sentry: { adv: ['dig'], features: [] },
          },
        },
        only_head: false,
      },
    ]);
  });

  it('changes nothing below tier 3', async () => {
    const fake = serve();
    show({ tier: 2, beastform: 'legendary_hybrid', hybrid: {} });
    const list = await openSelect('Select base beastforms for hybrid');
    fireEvent.click(await within(list).findByRole('option', { name: 'Agile Scout T1' }));
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(bodiesTo(fake.requests, characterPath)).toEqual([]);
  });
});

describe('transformation', () => {
  const transformations = { werewolf: { name: { en: 'Werewolf', ru: 'Оборотень' } } };

  it('sends the chosen transformation, and puts the earlier one back when refused', async () => {
    const fake = serve({ refuse: (sent) => sent.transformation === null });
    const harness = blockHarness({ provider: 'daggerheart', transformations, transformation: null });
    stored = harness.character;
    render(withProviders(() => <TransformationBlock {...harness.props()} />).wrapped);
    fireEvent.click(
      await within(await openSelect('Transformation')).findByRole('option', { name: 'Werewolf' }),
    );
    await waitFor(() => expect(harness.character().transformation).toBe('werewolf'));
    fireEvent.click(within(await openSelect('Transformation')).getByRole('option', { name: 'Natural form' }));
    expect(await screen.findByText('Not this form')).toBeTruthy();
    expect(screen.getByRole('button', { name: /^Transformation/ }).textContent).toContain('Werewolf');
    expect(bodiesTo(fake.requests, characterPath)).toEqual([
      { character: { transformation: 'werewolf' }, only_head: false },
      { character: { transformation: null }, only_head: false },
    ]);
  });
});
