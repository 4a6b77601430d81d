import { render, screen, waitFor } from '@solidjs/testing-library';
import { afterEach, expect, it, vi } from 'vitest';
import { fakeFetch, jsonResponse } from '../../../testing/fakeShell';
import { withProviders } from '../../../testing/providers';
import { LootTableBlock } from './LootTable';

vi.mock('./texts', () => ({
  useLootTexts: () => {
    throw new Error('texts are broken');
  },
}));

let restore: (() => void) | undefined;
afterEach(() => restore?.());

it('reports a failing loot table under its own key and without a character', async () => {
  const fake = fakeFetch(() => jsonResponse({}));
  restore = fake.restore;
  render(
    withProviders(() => (
      <LootTableBlock character={{ id: 7, provider: 'daggerheart' }} onAddItem={async () => {}} />
    )).wrapped,
  );
  expect(await screen.findByRole('alert')).toBeTruthy();
  await waitFor(() => expect(fake.requests).toHaveLength(1));
  expect(fake.requests[0]?.url).toContain('/frontend/users/monitoring.json');
  expect(JSON.parse(String(fake.requests[0]?.init.body))).toEqual({
    payload: { key: 'DaggerheartLootTable', message: 'texts are broken' },
  });
});
