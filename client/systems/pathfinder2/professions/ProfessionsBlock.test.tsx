import { fireEvent, render, screen, waitFor } from '@solidjs/testing-library';
import { afterEach, expect, it } from 'vitest';
import { blockHarness, bodiesTo } from '../../../sheet/testing';
import { fakeFetch, jsonResponse } from '../../../testing/fakeShell';
import { withProviders } from '../../../testing/providers';
import { ProfessionsBlock } from './ProfessionsBlock';

let restore: (() => void) | undefined;
afterEach(() => restore?.());

it('raises a rank with wrap from 4 to 0, sending the whole group, and restores a refused one', async () => {
  let refuse = false;
  const fake = fakeFetch(() =>
    refuse ? jsonResponse({ errors_list: ['Not allowed'] }, 403) : jsonResponse({}),
  );
  restore = fake.restore;
  const harness = blockHarness({
    provider: 'pathfinder2',
    weapon_skills: { unarmed: 1, simple: 4, martial: 0, advanced: 0 },
    armor_skills: { unarmored: 1, light: 2 },
  });
  render(withProviders(() => <ProfessionsBlock {...harness.props()} />).wrapped);
  fireEvent.click(await screen.findByRole('button', { name: 'Weapon core skills' }));

  fireEvent.click(screen.getByRole('button', { name: 'Simple 4' }));
  await waitFor(() =>
    expect(harness.character().weapon_skills).toEqual({ unarmed: 1, simple: 0, martial: 0, advanced: 0 }),
  );
  expect(screen.getByRole('button', { name: 'Simple 0' })).toBeTruthy();

  refuse = true;
  fireEvent.click(screen.getByRole('button', { name: 'Light 2' }));
  await waitFor(() => expect(screen.getByText('Not allowed')).toBeTruthy());
  expect(screen.getByRole('button', { name: 'Light 2' })).toBeTruthy();
  expect(harness.character().armor_skills).toEqual({ unarmored: 1, light: 2 });
  expect(bodiesTo(fake.requests, '/characters/7.json')).toEqual([
    { character: { weapon_skills: { unarmed: 1, simple: 0, martial: 0, advanced: 0 } }, only_head: true },
    { character: { armor_skills: { unarmored: 1, light: 3, medium: 0, heavy: 0 } }, only_head: true },
  ]);
});
