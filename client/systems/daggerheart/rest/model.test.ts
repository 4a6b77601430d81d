import { describe, expect, it } from 'vitest';
import {
  moveLabel,
  movesOf,
  projectHeading,
  projectsOf,
  type RestChoices,
  restBody,
  restMessages,
} from './model';
import { restTexts } from './texts';

const en = restTexts.en;
const choices = (change: Partial<RestChoices>): RestChoices => ({
  kind: 'short',
  moves: [null, null],
  autoRolls: false,
  projectId: null,
  projectRolls: false,
  projectValue: '1',
  ...change,
});

describe('downtime moves', () => {
  it('names the rolled recovery by tier on a short rest and the full one on a long rest', () => {
    expect(moveLabel(en, 'short', 'clear_health', 2)).toBe('Clear 1d4+2 Hit Points for yourself');
    expect(moveLabel(restTexts.ru, 'short', 'clear_armor_slots', 3)).toBe('Освободить 1к4+3 ячеек доспеха');
    expect(moveLabel(en, 'long', 'clear_health', 2)).toBe('Clear all Hit Points for yourself');
    expect(movesOf('short')).not.toContain('project');
    expect(movesOf('long')).toContain('project');
    expect(movesOf('session')).toEqual([]);
  });
});

describe('rest body', () => {
  it('counts a move chosen twice as 2 and every other as 0', () => {
    expect(restBody(choices({ moves: ['clear_stress', 'clear_stress'], autoRolls: true }))).toEqual({
      value: 'short',
      options: {
        clear_health: 0,
        clear_stress: 2,
        clear_armor_slots: 0,
        gain_hope: 0,
        gain_double_hope: 0,
        project: 0,
      },
      make_rolls: true,
      project: { id: null, manual_roll: null, dc: null },
    });
  });

  it('sends a session rest without options or rolls, whatever was ticked before', () => {
    const body = restBody(
      choices({ kind: 'session', moves: ['clear_stress', 'gain_hope'], autoRolls: true }),
    );
    expect(body.value).toBe('session');
    expect(Object.values(body.options)).toEqual([0, 0, 0, 0, 0, 0]);
    expect(body.make_rolls).toBe(false);
    expect(restBody(choices({ kind: null })).value).toBeNull();
  });

  it.each([
    { projectRolls: false, projectValue: '3', project: { id: 5, manual_roll: 3, dc: null } },
    { projectRolls: true, projectValue: '12', project: { id: 5, manual_roll: null, dc: 12 } },
    // An emptied field is sent as null, never as NaN.
    { projectRolls: false, projectValue: '', project: { id: 5, manual_roll: null, dc: null } },
  ])(
    'sends the entered number as the manual roll or the difficulty (rolls $projectRolls, "$projectValue")',
    (entry) => {
      const body = restBody(
        choices({ kind: 'long', moves: ['project', 'gain_hope'], projectId: 5, ...entry }),
      );
      expect(body.options.project).toBe(1);
      expect(body.project).toEqual(entry.project);
    },
  );

  it('drops the chosen project once no move works on it', () => {
    expect(
      restBody(choices({ kind: 'long', moves: ['gain_hope', null], projectId: 5 })).project.id,
    ).toBeNull();
  });
});

describe('rest messages', () => {
  it('reports recovery rolls and each project roll with its duality word, skipping the total', () => {
    const rolls = {
      clear_health: { roll: '1d4+2', total: 5 },
      project: [
        { hope: 7, fear: 7, total: 14 },
        { hope: 9, fear: 3, total: 12 },
        { hope: 2, fear: 10, total: 12 },
      ],
      project_total: 3,
      something_else: { roll: 1, total: 1 },
    };
    expect(restMessages(rolls, en)).toEqual([
      'Clearing Hit Points, roll 1d4+2, result - 5',
      'Project progress 3, 14 with crit, 12 with hope, 12 with fear',
    ]);
    expect(restMessages({ clear_stress: { roll: 3, total: 3 } }, restTexts.es)).toEqual([
      'Quitar Estrés, tirada 3, resultado - 3',
    ]);
    expect(restMessages({ project_total: 0 }, en)).toEqual([]);
    expect(restMessages(undefined, en)).toEqual([]);
  });
});

describe('projects', () => {
  it('marks a project whose progress reached its complexity as completed', () => {
    const [done, open] = projectsOf([
      { id: 1, title: 'Forge', progress: 4, complexity: 4 },
      { id: 2, title: 'Map', progress: 3, complexity: 4 },
      { title: 'no id' },
    ]);
    expect(projectsOf([{ title: 'no id' }, 'x'])).toEqual([]);
    expect(done && projectHeading(done, en)).toBe('Forge (Completed)');
    expect(open && projectHeading(open, en)).toBe('Map');
  });
});
