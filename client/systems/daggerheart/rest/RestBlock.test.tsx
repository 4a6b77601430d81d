import { fireEvent, render, screen, waitFor } from '@solidjs/testing-library';
import { afterEach, describe, expect, it } from 'vitest';
import { blockHarness, bodiesTo } from '../../../sheet/testing';
import { fakeFetch, jsonResponse } from '../../../testing/fakeShell';
import { withProviders } from '../../../testing/providers';
import { RestBlock } from './RestBlock';

let restore: (() => void) | undefined;
afterEach(() => restore?.());

const choose = async (select: string, option: string) => {
  fireEvent.click(screen.getByRole('button', { name: new RegExp(`^${select}`) }));
  fireEvent.click(await screen.findByRole('option', { name: option }));
};

const forge = {
  id: 11,
  title: 'Forge',
  description: 'd',
  markdown_description: '<p>d</p>',
  complexity: 4,
  progress: 1,
};

/** A service that lists the given projects and answers rests with the given reply. */
function service(restReply: () => Response, projects: unknown[] = [forge]) {
  const fake = fakeFetch((url, init) => {
    if (url.includes('/projects') && init.method === 'GET') return jsonResponse({ projects });
    if (url.includes('/rest.json')) return restReply();
    return jsonResponse({});
  });
  restore = fake.restore;
  return fake;
}

const gets = (fake: ReturnType<typeof fakeFetch>, path: string) =>
  fake.requests.filter((request) => request.url.includes(path) && request.init.method === 'GET');

describe('rest form', () => {
  it('offers moves by kind and clears the moves when the kind changes', async () => {
    service(() => jsonResponse({ rolls: {} }));
    const harness = blockHarness({ provider: 'daggerheart', tier: 2 });
    render(withProviders(() => <RestBlock {...harness.props()} />).wrapped);
    await choose('Select type of rest', 'Short rest');
    await choose('First downtime action', 'Clear 1d4+2 Hit Points for yourself');
    expect(screen.getByRole('button', { name: /^First downtime action/ }).textContent).toContain('1d4+2');
    await choose('Select type of rest', 'Long rest');
    expect(screen.getByRole('button', { name: /^First downtime action/ }).textContent).toBe('');
    await choose('Select type of rest', 'Session rest');
    expect(screen.queryByRole('button', { name: /^First downtime action/ })).toBeNull();
    expect(screen.queryByText('Make auto rolls')).toBeNull();
  });

  it('works on a chosen project, reports the rolls, and reads the projects again', async () => {
    const fake = service(() =>
      jsonResponse({
        rolls: {
          clear_stress: { roll: 4, total: 4 },
          project: [{ hope: 7, fear: 7, total: 14 }],
          project_total: 1,
        },
      }),
    );
    const harness = blockHarness({ provider: 'daggerheart', tier: 1 });
    render(withProviders(() => <RestBlock {...harness.props()} />).wrapped);
    await screen.findByRole('button', { name: 'Forge' });
    await choose('Select type of rest', 'Long rest');
    fireEvent.click(screen.getByText('Make auto rolls'));
    await choose('First downtime action', 'Work on project');
    await choose('Second downtime action', 'Clear all Stress');
    await choose('Work on project', 'Forge');
    fireEvent.input(screen.getByLabelText('Project progress'), { target: { value: '3' } });
    fireEvent.click(screen.getByText('Make project rolls against difficulty'));
    fireEvent.input(screen.getByLabelText('Progress check difficulty'), { target: { value: '13' } });
    fireEvent.click(screen.getByRole('button', { name: 'Make rest' }));

    await screen.findByText('Clearing Stress, roll 4, result - 4, Project progress 1, 14 with crit');
    expect(bodiesTo(fake.requests, '/daggerheart/characters/7/rest.json')).toEqual([
      {
        value: 'long',
        options: {
          clear_health: 0,
          clear_stress: 1,
          clear_armor_slots: 0,
          gain_hope: 0,
          gain_double_hope: 0,
          project: 1,
        },
        make_rolls: true,
        project: { id: 11, manual_roll: null, dc: 13 },
      },
    ]);
    expect(harness.reloads()).toBe(1);
    await waitFor(() => expect(gets(fake, '/projects.json')).toHaveLength(2));
    // The moves and the auto-roll box start over; the kind stays.
    expect(screen.getByRole('button', { name: /^First downtime action/ }).textContent).toBe('');
    expect(screen.getByRole('checkbox', { name: 'Make auto rolls' })).toHaveProperty('checked', false);
    expect(screen.getByRole('button', { name: /^Select type of rest/ }).textContent).toBe('Long rest');
  });

  it('says the rest is completed when nothing was rolled', async () => {
    const fake = service(() => jsonResponse({ rolls: { project_total: 0 } }));
    const harness = blockHarness({ provider: 'daggerheart', tier: 1 });
    render(withProviders(() => <RestBlock {...harness.props()} />).wrapped);
    await choose('Select type of rest', 'Session rest');
    fireEvent.click(screen.getByRole('button', { name: 'Make rest' }));
    await screen.findByText('Rest is completed');
    // No project was worked on: the list is not read again.
    expect(gets(fake, '/projects.json')).toHaveLength(1);
  });

  it('shows a refusal and keeps every choice', async () => {
    service(() => jsonResponse({ errors_list: ['Manual roll must not be negative'] }, 422));
    const harness = blockHarness({ provider: 'daggerheart', tier: 1 });
    render(withProviders(() => <RestBlock {...harness.props()} />).wrapped);
    await choose('Select type of rest', 'Short rest');
    fireEvent.click(screen.getByText('Make auto rolls'));
    await choose('First downtime action', 'Gain a Hope for prepare');
    fireEvent.click(screen.getByRole('button', { name: 'Make rest' }));
    await screen.findByText('Manual roll must not be negative');
    expect(harness.reloads()).toBe(0);
    expect(screen.getByRole('button', { name: /^First downtime action/ }).textContent).toBe(
      'Gain a Hope for prepare',
    );
    expect(screen.getByRole('checkbox', { name: 'Make auto rolls' })).toHaveProperty('checked', true);
  });
});

describe('projects', () => {
  it('creates a project at the front, edits it in place and deletes it', async () => {
    const created = { ...forge, id: 12, title: 'Boat', progress: 0, complexity: 6 };
    const fake = fakeFetch((_url, init) => {
      if (init.method === 'GET') return jsonResponse({ projects: [forge] });
      if (init.method === 'POST') return jsonResponse({ project: created });
      if (init.method === 'PATCH')
        return jsonResponse({ project: { ...created, title: 'Raft', progress: 6 } });
      return jsonResponse({ result: 'ok' });
    });
    restore = fake.restore;
    const harness = blockHarness({ provider: 'daggerheart' });
    render(withProviders(() => <RestBlock {...harness.props()} />).wrapped);
    await screen.findByRole('button', { name: 'Forge' });

    fireEvent.click(screen.getByRole('button', { name: 'ADD NEW PROJECT' }));
    expect(screen.getByText('You can use Markdown for editing description')).toBeTruthy();
    fireEvent.input(screen.getByLabelText("Project's title"), { target: { value: 'Boat' } });
    fireEvent.input(screen.getByLabelText("Project's description"), { target: { value: '*oak*' } });
    fireEvent.input(screen.getByLabelText("Project's complexity"), { target: { value: '6' } });
    fireEvent.click(screen.getByRole('button', { name: 'Save' }));
    await waitFor(() =>
      expect(screen.getAllByRole('button', { name: /^(Boat|Forge)/ }).map((b) => b.textContent)).toEqual([
        'Boat',
        'Forge',
      ]),
    );
    expect(screen.queryByLabelText("Project's title")).toBeNull();

    fireEvent.click(screen.getByRole('button', { name: 'Boat' }));
    expect(screen.getByText(/Project's progress - 0\/6/)).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Edit project' }));
    expect((screen.getByLabelText("Project's title") as HTMLInputElement).value).toBe('Boat');
    fireEvent.input(screen.getByLabelText("Project's title"), { target: { value: 'Raft' } });
    fireEvent.click(screen.getByRole('button', { name: 'Save' }));
    await screen.findByRole('button', { name: 'Raft (Completed)' });

    const deletes = () => screen.getAllByRole('button', { name: 'Delete project' });
    fireEvent.click(deletes()[0] as HTMLElement);
    await waitFor(() => expect(screen.queryByRole('button', { name: 'Raft (Completed)' })).toBeNull());

    expect(bodiesTo(fake.requests, '/daggerheart/characters/7/projects.json')).toEqual([
      { project: { title: 'Boat', description: '*oak*', complexity: 6 } },
    ]);
    const patches = fake.requests.filter((r) => r.init.method === 'PATCH');
    expect(patches.map((r) => [r.url.split('?')[0], JSON.parse(String(r.init.body))])).toEqual([
      [
        '/frontend/daggerheart/characters/7/projects/12.json',
        { project: { id: 12, title: 'Raft', description: 'd', complexity: 6 } },
      ],
    ]);
    expect(fake.requests.filter((r) => r.init.method === 'DELETE').map((r) => r.url.split('?')[0])).toEqual([
      '/frontend/daggerheart/characters/7/projects/12.json',
    ]);
  });

  it('sanitises the description and keeps the form after a refusal', async () => {
    const unsafe = {
      ...forge,
      markdown_description: '<p>plan</p><img src=x onerror="alert(1)"><script>x()</script>',
    };
    const fake = fakeFetch((_url, init) =>
      init.method === 'GET'
        ? jsonResponse({ projects: [unsafe] })
        : jsonResponse({ errors_list: ["Project's title can't be blank"] }, 422),
    );
    restore = fake.restore;
    const harness = blockHarness({ provider: 'daggerheart' });
    const { container } = render(withProviders(() => <RestBlock {...harness.props()} />).wrapped);
    fireEvent.click(await screen.findByRole('button', { name: 'Forge' }));
    await screen.findByText('plan');
    expect(container.querySelector('script')).toBeNull();
    expect(container.querySelector('img')?.getAttribute('onerror')).toBeNull();

    fireEvent.click(screen.getByRole('button', { name: 'ADD NEW PROJECT' }));
    fireEvent.click(screen.getByRole('button', { name: 'Save' }));
    await screen.findByText("Project's title can't be blank");
    expect(screen.getByLabelText("Project's complexity")).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Delete project' }));
    await waitFor(() => expect(fake.requests.some((r) => r.init.method === 'DELETE')).toBe(true));
    expect(screen.getByRole('button', { name: 'Forge' })).toBeTruthy();
  });
});
