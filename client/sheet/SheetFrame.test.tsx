import { fireEvent, render, screen, waitFor } from '@solidjs/testing-library';
import { createSignal } from 'solid-js';
import { afterEach, describe, expect, it } from 'vitest';
import type { CharacterRecord } from '../characters/character';
import { fakeFetch, jsonResponse } from '../testing/fakeShell';
import { withProviders } from '../testing/providers';
import { SheetFrame } from './SheetFrame';
import type { BlockProps, SheetDefinition } from './types';

let restore: (() => void) | undefined;
afterEach(() => restore?.());

function Slots(props: BlockProps<string>) {
  const slots = () => (props.character.slots as Record<string, number>) ?? {};
  return (
    <div>
      <span data-testid="slots">{JSON.stringify(slots())}</span>
      <span data-testid="dice">{props.dice}</span>
      <button type="button" onClick={() => props.onReplaceCharacter({ slots: { ...slots(), 2: 0 } })}>
        Spend
      </button>
    </div>
  );
}

function Broken(): never {
  throw new Error('no such field');
}

const definition: SheetDefinition<string> = {
  mainTab: 'abilities',
  rightTab: 'combat',
  tabs: () => ['combat', 'notes'],
  content: {
    abilities: {
      blocks: [
        { key: 'ProbeBroken', component: Broken },
        { key: 'ProbeSlots', component: Slots, when: (_, view) => view === 'mobile' },
      ],
    },
    combat: { blocks: [] },
  },
};

describe('the sheet frame', () => {
  it('hands blocks the record, a shallow merge and the dice, and a failing block is reported alone', async () => {
    const fake = fakeFetch(() => jsonResponse({}));
    restore = fake.restore;
    const [character, setCharacter] = createSignal<CharacterRecord>({
      id: 41,
      provider: 'dnd5',
      slots: { 1: 4, 2: 3 },
    });
    const merge = (partial: Readonly<Record<string, unknown>>) =>
      setCharacter((old) => ({ ...old, ...partial }));
    render(
      withProviders(() => (
        <SheetFrame
          character={character()}
          onReplaceCharacter={merge}
          onReloadCharacter={async () => character()}
          definition={definition}
          dice="the roller"
        />
      )).wrapped,
    );
    expect(screen.getByTestId('dice').textContent).toBe('the roller');
    fireEvent.click(screen.getByRole('button', { name: 'Spend' }));
    expect(JSON.parse(screen.getByTestId('slots').textContent ?? '')).toEqual({ 1: 4, 2: 0 });

    await screen.findByText(/An error occurred while rendering data/);
    await waitFor(() => expect(fake.requests).toHaveLength(1));
    const report = fake.requests[0];
    expect(new URL(report?.url ?? '', 'http://client.test').pathname).toBe('/frontend/users/monitoring.json');
    expect(JSON.parse(String(report?.init.body))).toEqual({
      payload: { character_id: 41, key: 'ProbeBroken', message: 'no such field' },
    });
  });
});
