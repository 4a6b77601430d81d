import { fireEvent, render, screen, waitFor } from '@solidjs/testing-library';
import { createSignal, Show } from 'solid-js';
import { afterEach, expect, it } from 'vitest';
import { fakeFetch, jsonResponse } from '../../testing/fakeShell';
import { withProviders } from '../../testing/providers';
import type { CharacterRecord } from '../types';
import { conditionsBlock } from './conditionsBlock';

let restore: (() => void) | undefined;
afterEach(() => restore?.());

it('a condition chosen before the block is shown again (another tab and back) is still chosen', async () => {
  const fake = fakeFetch(() => jsonResponse({}));
  restore = fake.restore;
  const [character, setCharacter] = createSignal({
    id: 2,
    provider: 'pathfinder2',
    name: 'Kyra',
    conditions: [],
  } as unknown as CharacterRecord);
  const [shown, setShown] = createSignal(true);
  const Block = conditionsBlock({
    blinded: { name: { en: 'Blinded' }, description: { en: 'Cannot see.' } },
  }).component;
  render(
    withProviders(() => (
      <Show when={shown()}>
        <Block
          character={character()}
          onReplaceCharacter={(partial) => setCharacter({ ...character(), ...partial } as CharacterRecord)}
          onReloadCharacter={async () => character()}
          dice={{}}
          view="mobile"
        />
      </Show>
    )).wrapped,
  );

  fireEvent.click(screen.getByRole('button', { name: /^Active conditions/ }));
  fireEvent.click(await screen.findByRole('option', { name: 'Blinded' }));
  await screen.findByText('Cannot see.');
  expect(JSON.parse(String(fake.requests[0]?.init.body))).toEqual({
    character: { conditions: ['blinded'] },
    only_head: true,
  });

  setShown(false);
  setShown(true);
  await waitFor(() => expect(screen.getByText('Cannot see.')).toBeTruthy());
});
