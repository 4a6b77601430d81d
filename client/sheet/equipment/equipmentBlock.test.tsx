import { render, screen, waitFor } from '@solidjs/testing-library';
import { afterEach, describe, expect, it } from 'vitest';
import { fakeFetch, jsonResponse } from '../../testing/fakeShell';
import { withProviders } from '../../testing/providers';
import { equipmentBlock } from './equipmentBlock';

let restore: (() => void) | undefined;
afterEach(() => restore?.());

function BrokenCoins(): never {
  throw new Error('no money member');
}

describe('the equipment block', () => {
  it('reports a failing coins block as "Gold" and keeps the item lists', async () => {
    const fake = fakeFetch(() => jsonResponse({ items: [] }));
    restore = fake.restore;
    const Block = equipmentBlock<undefined>({ itemFilters: [], top: BrokenCoins }).component;
    render(
      withProviders(() => (
        <Block
          character={{ id: 41, provider: 'dnd5' }}
          dice={undefined}
          view="right"
          onReplaceCharacter={() => undefined}
          onReloadCharacter={async () => undefined}
        />
      )).wrapped,
    );
    expect(await screen.findByRole('button', { name: 'Add items' }, { timeout: 5000 })).toBeTruthy();
    await waitFor(() =>
      expect(
        fake.requests
          .filter(({ url }) => url.includes('/frontend/users/monitoring.json'))
          .map(({ init }) => JSON.parse(String(init.body))),
      ).toEqual([{ payload: { character_id: 41, key: 'Gold', message: 'no money member' } }]),
    );
  });
});
