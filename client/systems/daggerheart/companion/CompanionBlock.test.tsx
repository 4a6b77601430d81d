import { fireEvent, render, screen, waitFor } from '@solidjs/testing-library';
import { afterEach, describe, expect, it } from 'vitest';
import { blockHarness, bodiesTo } from '../../../sheet/testing';
import { fakeFetch, jsonResponse } from '../../../testing/fakeShell';
import { withProviders } from '../../../testing/providers';
import { CompanionBlock } from './CompanionBlock';
import { CompanionBonuses } from './CompanionBonuses';

let restore: (() => void) | undefined;
afterEach(() => {
  restore?.();
  localStorage.clear();
});

const companion = {
  id: 12,
  name: 'Ash',
  avatar: '',
  stress_max: 3,
  stress_marked: 1,
  evasion: 12,
  damage: 'd8',
  damage_bonus: 1,
  distance: 'close',
  experience: [{ id: 5, exp_name: 'Tracking', exp_level: 2 }],
  leveling: { light: 1, aware: 1 },
};

type Route = (method: string, path: string, init: RequestInit) => Response | undefined;

function serve(route: Route) {
  const fake = fakeFetch((url, init) => {
    const path = url.split('?')[0] ?? '';
    return route(init.method ?? 'GET', path, init) ?? jsonResponse({ errors_list: ['Unexpected'] }, 500);
  });
  restore = fake.restore;
  return fake;
}

/** A service whose companion exists; PATCH answers with `patched` (a refusal when it returns nothing). */
function serveCompanion(patched: (body: Record<string, unknown>) => Response | undefined = () => undefined) {
  return serve((method, path, init) => {
    if (!path.endsWith('/companions.json')) return undefined;
    if (method === 'GET') return jsonResponse({ companion });
    if (method === 'PATCH') {
      const sent = JSON.parse(String(init.body)).companion;
      return patched(sent) ?? jsonResponse({ errors: ['No'], errors_list: ['Refused'] }, 422);
    }
    return undefined;
  });
}

const companionPath = '/frontend/daggerheart/characters/7/companions.json';

function show(extra: Record<string, unknown> = {}) {
  const harness = blockHarness({
    provider: 'daggerheart',
    can_have_companion: true,
    proficiency: 2,
    level: 3,
    ...extra,
  });
  render(
    withProviders(() => (
      <>
        <CompanionBlock {...harness.props()} />
        <CompanionBonuses {...harness.props()} />
      </>
    )).wrapped,
  );
  return harness;
}

const box = (name: string) => screen.getByRole<HTMLInputElement>('checkbox', { name });

describe('loading the companion', () => {
  it('offers creation after a 404 with errors, and shows the created companion', async () => {
    const fake = serve((method, path) => {
      if (!path.endsWith('/companions.json')) return undefined;
      return method === 'GET'
        ? jsonResponse({ errors: ['Not found'], errors_list: ['Not found'] }, 404)
        : jsonResponse({ companion: { ...companion, name: 'Bramble' } }, 201);
    });
    show();
    fireEvent.input(await screen.findByLabelText("Companion's name"), { target: { value: 'Bramble' } });
    fireEvent.click(await screen.findByRole('button', { name: 'Create' }));
    expect(await screen.findByText('Bramble')).toBeTruthy();
    expect(bodiesTo(fake.requests, companionPath)).toEqual([{ name: 'Bramble' }]);
    expect(screen.queryByText('Not found')).toBeNull();
  });

  it.each([
    ['a server failure', 500, { errors_list: ['Storage is down'] }, 'Storage is down'],
    ['a refusal without a companion', 403, { errors_list: ['Not your character'] }, 'Not your character'],
    ['a reply without a companion', 200, { companions: [] }, 'Internal server error'],
  ])('treats %s as a failure, not as a missing companion', async (_case, status, reply, alert) => {
    const fake = serve((_method, path) =>
      path.endsWith('/companions.json') ? jsonResponse(reply, status) : undefined,
    );
    show();
    expect(await screen.findByText(new RegExp(alert))).toBeTruthy();
    expect(screen.queryByLabelText("Companion's name")).toBeNull();
    expect(fake.requests.filter((request) => request.url.endsWith('/bonuses.json'))).toEqual([]);
  });

  it('keeps the creation form and says why when the service refuses to create', async () => {
    serve((method, path) => {
      if (!path.endsWith('/companions.json')) return undefined;
      return method === 'GET'
        ? jsonResponse({ errors: ['Not found'], errors_list: ['Not found'] }, 404)
        : jsonResponse({ errors: ['Name'], errors_list: ['Name is too long'] }, 422);
    });
    show();
    fireEvent.click(await screen.findByRole('button', { name: 'Create' }));
    expect(await screen.findByText('Name is too long')).toBeTruthy();
    expect(screen.getByLabelText("Companion's name")).toBeTruthy();
  });
});

describe('the companion sheet', () => {
  it('marks stress up to the pressed box, and keeps the earlier track when refused', async () => {
    const fake = serveCompanion((sent) =>
      sent.stress_marked === 2 ? jsonResponse({ companion: { ...companion, stress_marked: 2 } }) : undefined,
    );
    show();
    await screen.findByText('Ash');
    fireEvent.click(box('Stress 2'));
    await waitFor(() => expect(box('Stress 2').checked).toBe(true));
    // Pressing the last marked box clears it: the service refuses this one.
    fireEvent.click(box('Stress 2'));
    expect(await screen.findByText('Refused')).toBeTruthy();
    expect(box('Stress 2').checked).toBe(true);
    expect(bodiesTo(fake.requests, companionPath)).toEqual([
      { companion: { stress_marked: 2 } },
      { companion: { stress_marked: 1 } },
    ]);
  });

  it('rolls proficiency copies of the die with the bonus, and tells the range in the chosen unit', async () => {
    localStorage.setItem('DistanceSettings', JSON.stringify({ daggerheart: 'metric' }));
    serveCompanion();
    const harness = show();
    fireEvent.click(await screen.findByRole('button', { name: 'Damage 2d8+1' }));
    expect(harness.rolls).toEqual([[['D8', 'D8'], 1]]);
    expect(await screen.findByText('9 m')).toBeTruthy();
  });

  it('steps the die and range within their lists and sends both on save', async () => {
    const fake = serveCompanion((sent) => jsonResponse({ companion: { ...companion, ...sent } }));
    show();
    await screen.findByText('Ash');
    const stats = screen.getByRole('region', { name: 'Statistics' });
    fireEvent.click(stats.querySelector('button[aria-label="Edit"]') as HTMLElement);
    const more = (label: string) => screen.getByRole<HTMLButtonElement>('button', { name: `${label} +` });
    fireEvent.click(more('Damage'));
    fireEvent.click(more('Damage'));
    expect(more('Damage').disabled).toBe(true);
    fireEvent.click(more('Distance'));
    expect(more('Distance').disabled).toBe(true);
    expect(screen.getByRole<HTMLButtonElement>('button', { name: 'Distance −' }).disabled).toBe(false);
    fireEvent.click(await screen.findByRole('button', { name: 'Save' }));
    await screen.findByRole('button', { name: 'Damage 2d12+1' });
    expect(bodiesTo(fake.requests, companionPath)).toEqual([
      { companion: { damage: 'd12', distance: 'far' } },
    ]);
  });

  it('sends the whole training map, clears a marked one-box option and reloads the character', async () => {
    const fake = serveCompanion((sent) => jsonResponse({ companion: { ...companion, ...sent } }));
    const harness = show();
    expect(await screen.findByText('Available options for your companion - 2')).toBeTruthy();
    expect(screen.queryByRole('checkbox', { name: 'Light in the Dark 2' })).toBeNull();
    fireEvent.click(box('Light in the Dark 1'));
    await waitFor(() => expect(box('Light in the Dark 1').checked).toBe(false));
    fireEvent.click(box('Aware 3'));
    await waitFor(() => expect(box('Aware 3').checked).toBe(true));
    expect(bodiesTo(fake.requests, companionPath)).toEqual([
      { companion: { leveling: { light: 0, aware: 1 } } },
      { companion: { leveling: { light: 0, aware: 3 } } },
    ]);
    expect(harness.reloads()).toBe(2);
  });

  it('stores experiences as the whole list', async () => {
    const fake = serveCompanion((sent) => jsonResponse({ companion: { ...companion, ...sent } }));
    show();
    await screen.findByText('Tracking');
    fireEvent.click(screen.getByRole('button', { name: 'Remove: Tracking' }));
    await waitFor(() => expect(screen.queryByText('Tracking')).toBeNull());
    expect(bodiesTo(fake.requests, companionPath)).toEqual([{ companion: { experience: [] } }]);
  });

  it('renames through a form with only the changed name', async () => {
    const forms: FormData[] = [];
    serve((method, path, init) => {
      if (!path.endsWith('/companions.json')) return undefined;
      if (method === 'PATCH') {
        forms.push(init.body as FormData);
        return jsonResponse({ companion: { ...companion, name: 'Cinder' } });
      }
      return jsonResponse({ companion });
    });
    show();
    await screen.findByText('Ash');
    const header = screen.getByRole('region', { name: 'Companion' });
    fireEvent.click(header.querySelector('button[aria-label="Edit"]') as HTMLElement);
    fireEvent.input(screen.getByLabelText("Companion's name"), { target: { value: 'Cinder' } });
    fireEvent.click(await screen.findByRole('button', { name: 'Save' }));
    expect(await screen.findByText('Cinder')).toBeTruthy();
    expect(forms.map((form) => [...form.keys()])).toEqual([['name']]);
  });
});

describe('companion bonuses', () => {
  it('posts to the companion and reads the companion again instead of the character', async () => {
    let reads = 0;
    const fake = serve((method, path) => {
      if (path.endsWith('/companions.json')) {
        reads += 1;
        return jsonResponse({ companion: { ...companion, evasion: reads > 1 ? 14 : 12 } });
      }
      if (path.endsWith('/characters/12/bonuses.json')) {
        return method === 'GET'
          ? jsonResponse({ bonuses: [] })
          : jsonResponse({ bonus: { id: 1, comment: 'Collar', enabled: true, value: {} } }, 201);
      }
      return undefined;
    });
    const harness = show();
    fireEvent.click(await screen.findByRole('button', { name: 'Add modificator' }));
    expect(screen.getByText(/Formula can contain math expressions/)).toBeTruthy();
    fireEvent.input(screen.getByLabelText("Modificator's name"), { target: { value: 'Collar' } });
    fireEvent.click(screen.getByRole('button', { name: "Modify's target" }));
    fireEvent.click(screen.getByRole('option', { name: 'Evasion' }));
    fireEvent.click(screen.getByRole('button', { name: 'Add target' }));
    fireEvent.input(screen.getByLabelText("Modify's value"), { target: { value: '2' } });
    fireEvent.click(await screen.findByRole('button', { name: 'Save' }));
    expect(await screen.findByText('14')).toBeTruthy();
    expect(bodiesTo(fake.requests, '/characters/12/bonuses.json')).toEqual([
      { bonus: { comment: 'Collar', value: { evasion: { type: 'add', value: '2' } } } },
    ]);
    expect(harness.reloads()).toBe(0);
  });
});
