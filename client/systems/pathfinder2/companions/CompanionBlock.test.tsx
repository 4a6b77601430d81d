import { fireEvent, render, screen, waitFor } from '@solidjs/testing-library';
import { afterEach, describe, expect, it } from 'vitest';
import { blockHarness, bodiesTo } from '../../../sheet/testing';
import { fakeFetch, jsonResponse } from '../../../testing/fakeShell';
import { withProviders } from '../../../testing/providers';
import { CompanionBlock } from './CompanionBlock';
import type { CompanionType } from './model';

let restore: (() => void) | undefined;
afterEach(() => restore?.());

const familiar = {
  name: 'Hoot',
  caption: '<b>owl</b>',
  avatar: null,
  data: { kind: 'familiar' },
  health: 10,
  health_max: 10,
  health_temp: 3,
  armor_class: 15,
  perception: 4,
  speed: 25,
  speeds: { fly: 25 },
  saving_throws_value: { fortitude: 3, reflex: 5, will: 4 },
  skills: [{ slug: 'stealth', ability: 'dex', modifier: 5 }],
  selected_feats: [],
};

const petFeats = {
  feats: [
    {
      slug: 'flier',
      title: 'Flier',
      description: '<p>Flies</p><img src=x onerror="alert(1)">',
      origin: 'pet',
    },
    { slug: 'speech', title: 'Speech', description: '<p>Talks</p>', origin: 'familiar' },
  ],
};

type Route = (method: string, path: string, init: RequestInit) => Response | undefined;

/** A fake service: the route answers what it knows, the pet feats are always there. */
function serve(route: Route) {
  const fake = fakeFetch((url, init) => {
    const path = url.split('?')[0] ?? '';
    const method = init.method ?? 'GET';
    if (path.endsWith('/pet_feats.json')) return jsonResponse(petFeats);
    return route(method, path, init) ?? jsonResponse({ errors_list: ['Unexpected'] }, 500);
  });
  restore = fake.restore;
  return fake;
}

function show(type: CompanionType, flags: Record<string, unknown>) {
  const harness = blockHarness({ provider: 'pathfinder2', ...flags });
  render(withProviders(() => <CompanionBlock {...harness.props()} type={type} />).wrapped);
  return harness;
}

const damage = async (amount: string) => {
  fireEvent.input(await screen.findByLabelText('Amount'), { target: { value: amount } });
  fireEvent.click(screen.getByRole('button', { name: 'Damage' }));
};

describe('loading a companion', () => {
  it('shows the creation form for a 404 with errors, and creates a familiar when no kind is chosen', async () => {
    const fake = serve((method) =>
      method === 'GET'
        ? jsonResponse({ errors: ['none'], errors_list: ['Not found'] }, 404)
        : jsonResponse({ pet: { ...familiar, name: 'Nyx' } }, 201),
    );
    show('pet', { can_have_familiar: true });
    fireEvent.input(await screen.findByLabelText("Companion's name"), { target: { value: 'Nyx' } });
    fireEvent.click(await screen.findByRole('button', { name: 'Create' }));
    expect(await screen.findByText('Nyx')).toBeTruthy();
    expect(bodiesTo(fake.requests, '/characters/7/companions.json')).toEqual([
      { name: 'Nyx', caption: '', kind: 'familiar' },
    ]);
    expect(screen.queryByText('Not found')).toBeNull();
  });

  it.each([
    ['a reply with neither member', () => jsonResponse({}), 'Internal server error'],
    ['a server failure', () => jsonResponse({ errors_list: ['Database is down'] }, 500), 'Database is down'],
  ])('alerts on %s and shows neither form nor card', async (_, reply, message) => {
    serve(() => reply());
    show('animal', { can_have_animal: true });
    expect(await screen.findByText(new RegExp(message))).toBeTruthy();
    expect(screen.queryByLabelText("Animal companion's name")).toBeNull();
    expect(screen.queryByLabelText('Amount')).toBeNull();
  });

  it('loads nothing for a character that may not keep one', async () => {
    const fake = serve(() => jsonResponse({ pet: familiar }));
    show('pet', { can_have_animal: true });
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(fake.requests).toHaveLength(0);
  });
});

describe('companion hit points', () => {
  it('takes damage from temporary hit points first, shows it at once and sends it head-only', async () => {
    const fake = serve((method) => jsonResponse(method === 'GET' ? { pet: familiar } : {}));
    show('pet', { can_have_familiar: true });
    await damage('7');
    expect(screen.getByText('6')).toBeTruthy();
    await waitFor(() =>
      expect(bodiesTo(fake.requests, '/companions.json')).toEqual([
        { pet: { data: { health: 6, health_temp: 0 } }, only_head: true },
      ]),
    );
  });

  it('sends nothing for an amount of 0 or below', async () => {
    const fake = serve((method) => jsonResponse(method === 'GET' ? { pet: familiar } : {}));
    show('pet', { can_have_familiar: true });
    await damage('0');
    fireEvent.click(screen.getByRole('button', { name: 'Heal' }));
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(bodiesTo(fake.requests, '/companions.json')).toEqual([]);
  });

  it('puts the earlier values back and alerts when the service refuses', async () => {
    let answer: (response: Response) => void = () => undefined;
    serve((method) =>
      method === 'GET'
        ? jsonResponse({ animal: { ...familiar, health_temp: 0 } })
        : (new Promise<Response>((resolve) => {
            answer = resolve;
          }) as unknown as Response),
    );
    show('animal', { can_have_animal: true });
    await damage('4');
    expect(await screen.findByText('6')).toBeTruthy();
    answer(jsonResponse({ errors_list: ['Companion is locked'] }, 422));
    expect(await screen.findByText('Companion is locked')).toBeTruthy();
    expect(screen.queryByText('6')).toBeNull();
    expect(screen.getAllByText('10')).toHaveLength(2);
  });
});

describe('pet and familiar feats', () => {
  it('sends the ticked feat, shows the reply and reloads the character; descriptions are sanitised', async () => {
    const fake = serve((method) =>
      jsonResponse(
        method === 'GET' ? { pet: familiar } : { pet: { ...familiar, selected_feats: ['speech'] } },
      ),
    );
    const harness = show('pet', { can_have_familiar: true });
    fireEvent.click(await screen.findByRole('button', { name: 'Familiar feats' }));
    const speech = await screen.findByRole('checkbox', { name: 'Speech' });
    expect((speech as HTMLInputElement).checked).toBe(false);
    fireEvent.click(speech);
    await waitFor(() => expect((speech as HTMLInputElement).checked).toBe(true));
    expect(bodiesTo(fake.requests, '/companions.json')).toEqual([
      { pet: { data: { selected_feats: ['speech'] } } },
    ]);
    await waitFor(() => expect(harness.reloads()).toBe(1));

    fireEvent.click(screen.getByRole('button', { name: 'Pets feats' }));
    await screen.findByText('Flies');
    expect(document.querySelector('img[onerror]')).toBeNull();
    // The caption is the user's own text: shown as written, never as markup.
    expect(screen.getByText('<b>owl</b>')).toBeTruthy();
  });

  it('hides the familiar feats from a character that can keep only a pet', async () => {
    serve(() => jsonResponse({ pet: { ...familiar, data: { kind: 'pet' } } }));
    show('pet', { can_have_pet: true });
    expect(await screen.findByRole('button', { name: 'Pets feats' })).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Familiar feats' })).toBeNull();
  });
});

describe('animal companion card', () => {
  const wolf = {
    ...familiar,
    name: 'Grey',
    kind: 'wolf',
    age: 'young',
    size: 'small',
    abilities: { str: 2, dex: 3, con: 1, int: -4, wis: 1, cha: 0 },
    attacks: [{ name: 'Jaws', attack_bonus: 5, damage: 'd8', damage_bonus: 2, tags: { agile: 'Agile' } }],
    support: 'Knocks foes prone.',
  };

  it('rolls an attack with its dice and matures a young animal', async () => {
    const fake = serve((method, path) =>
      method === 'GET' || !path.endsWith('/animals/upgrade.json')
        ? jsonResponse({ animal: wolf })
        : jsonResponse({ animal: { ...wolf, age: 'mature', size: 'medium' } }),
    );
    const harness = show('animal', { can_have_animal: true });
    expect(await screen.findByText('Young animal, Wolf, Small size')).toBeTruthy();
    expect(screen.getByText('d8+2')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Attack, Jaws +5' }));
    expect(harness.rolls.at(-1)).toEqual(['/check attack "Jaws"', 'Jaws', 5, ['D8'], 2]);

    fireEvent.click(screen.getByRole('button', { name: 'Mature' }));
    expect(await screen.findByText('Mature animal, Wolf, Medium size')).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Mature' })).toBeNull();
    expect(fake.requests.filter((request) => request.url.includes('/animals/upgrade.json'))).toHaveLength(1);
  });

  it('sends only the changed fields as a form and returns to the creation form once removed', async () => {
    const fake = serve((method) => {
      if (method === 'PATCH') return jsonResponse({ animal: { ...wolf, caption: 'A good boy' } });
      if (method === 'DELETE') return jsonResponse({});
      return jsonResponse({ animal: wolf });
    });
    show('animal', { can_have_animal: true });
    fireEvent.click(await screen.findByRole('button', { name: 'Edit' }));
    fireEvent.input(screen.getByLabelText('Caption'), { target: { value: 'A good boy' } });
    fireEvent.click(await screen.findByRole('button', { name: 'Save' }));
    expect(await screen.findByText('A good boy')).toBeTruthy();
    const form = fake.requests.find((request) => request.init.method === 'PATCH')?.init.body as FormData;
    expect([...form.keys()]).toEqual(['caption']);

    fireEvent.click(screen.getByRole('button', { name: 'Remove companion' }));
    expect(await screen.findByLabelText("Animal companion's name")).toBeTruthy();
    expect(screen.getByText('Animal kind')).toBeTruthy();
  });
});
