import { fireEvent, render, screen, waitFor } from '@solidjs/testing-library';
import { createSignal } from 'solid-js';
import { afterEach, describe, expect, it } from 'vitest';
import { fakeFetch, jsonResponse } from '../testing/fakeShell';
import { withProviders } from '../testing/providers';
import { FateDicePanel } from './FateDicePanel';
import { createFateDice } from './fate';
import { TwoD20Panel } from './TwoD20Panel';
import { createTwoD20Dice } from './twoD20';

let restore: (() => void) | undefined;
afterEach(() => restore?.());

/** Each panel over the shared frame, with the way its roll is opened. */
const panels = [
  {
    name: 'Fate',
    mount: (characterId: () => string) => {
      const dice = createFateDice();
      render(withProviders(() => <FateDicePanel dice={dice} characterId={characterId()} />).wrapped);
      return () => fireEvent.click(screen.getByRole('button', { name: 'Free Fate roll' }));
    },
    sent: '/fateRoll 0',
  },
  {
    name: '2d20',
    mount: (characterId: () => string) => {
      const dice = createTwoD20Dice();
      render(withProviders(() => <TwoD20Panel dice={dice} characterId={characterId()} />).wrapped);
      return () => dice.operations.openDiceRoll('/check str', 'Strength', 9, 1);
    },
    sent: '/check str --expertise 1 --target 9',
  },
];

describe('the Fate and 2d20 panels', () => {
  it.each(panels)(
    "$name: rolls through the character's bot, hides on Escape, closes for another character",
    async (panel) => {
      const fake = fakeFetch(() => jsonResponse({ result: [] }));
      restore = fake.restore;
      const [characterId, setCharacterId] = createSignal('4');
      const open = panel.mount(characterId);
      const rollButton = () => screen.queryByRole('button', { name: 'Roll' });

      open();
      fireEvent.click(await screen.findByRole('button', { name: 'Roll' }));
      await waitFor(() => expect(fake.requests).toHaveLength(1));
      const [request] = fake.requests;
      expect(new URL(request?.url ?? '', 'http://x').pathname).toBe('/frontend/bots/characters/4.json');
      expect((JSON.parse(String(request?.init.body)) as { values: string[] }).values).toEqual([panel.sent]);

      fireEvent.keyDown(document, { key: 'Escape' });
      expect(rollButton()).toBeNull();
      open();
      expect(rollButton()).toBeTruthy();
      setCharacterId('5');
      await waitFor(() => expect(rollButton()).toBeNull());
    },
  );
});
