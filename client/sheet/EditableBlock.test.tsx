import { fireEvent, render, screen } from '@solidjs/testing-library';
import { createSignal } from 'solid-js';
import { createStore } from 'solid-js/store';
import { describe, expect, it } from 'vitest';
import { withProviders } from '../testing/providers';
import { createDraftEditing, EditableBlock } from './EditableBlock';
import type { CharacterRecord } from './types';

/** A block editing the record's motto, over a record that merges like the sheet host. */
function mottoBlock(first: CharacterRecord) {
  const [character, setCharacter] = createSignal<CharacterRecord>(first);
  const merge = (partial: Record<string, unknown>) => setCharacter((old) => ({ ...old, ...partial }));
  const saved: string[] = [];
  const Block = () => {
    const [draft, setDraft] = createStore({ motto: '' });
    const editing = createDraftEditing(character, () => setDraft('motto', String(character().motto)));
    return (
      <EditableBlock
        class="motto"
        title="Motto"
        editing={editing}
        onSave={() => {
          saved.push(draft.motto);
          merge({ motto: draft.motto });
          editing.close();
        }}
        lead={<span>Points {String(character().points)}</span>}
        view={<p>Saved: {String(character().motto)}</p>}
      >
        <input
          aria-label="Motto"
          value={draft.motto}
          onInput={(event) => setDraft('motto', event.currentTarget.value)}
        />
      </EditableBlock>
    );
  };
  render(withProviders(() => <Block />).wrapped);
  return { setCharacter, merge, saved };
}

const field = () => screen.getByRole('textbox', { name: 'Motto' }) as HTMLInputElement;
const type = (text: string) => fireEvent.input(field(), { target: { value: text } });
// The dictionary behind Cancel and Save arrives after the first render.
const click = async (name: string) => fireEvent.click(await screen.findByRole('button', { name }));

describe('editable block', () => {
  it('keeps what is typed through an update of the same character, and drops it on cancel', async () => {
    const block = mottoBlock({ id: 1, provider: 'fate', motto: 'Onward', points: 3 });
    expect(screen.getByRole('region', { name: 'Motto' })).toBeTruthy();
    expect(screen.getByText('Saved: Onward')).toBeTruthy();
    await click('Edit');
    expect(field().value).toBe('Onward');
    type('Never yield');

    // Another block spends a point: the sheet merges a new record object for the same character.
    block.merge({ points: 2 });
    expect(screen.getByText('Points 2')).toBeTruthy();
    expect(field().value).toBe('Never yield');

    await click('Cancel');
    expect(screen.queryByRole('textbox')).toBeNull();
    expect(screen.getByText('Saved: Onward')).toBeTruthy();
    await click('Edit');
    expect(field().value).toBe('Onward');

    type('Never yield');
    await click('Save');
    expect(block.saved).toEqual(['Never yield']);
    expect(screen.getByText('Saved: Never yield')).toBeTruthy();
  });

  it('closes the form and starts the draft over when another character is shown', async () => {
    const block = mottoBlock({ id: 1, provider: 'fate', motto: 'Onward', points: 3 });
    await click('Edit');
    type('Half typed');
    block.setCharacter({ id: 2, provider: 'fate', motto: 'Stand fast', points: 0 });
    expect(screen.queryByRole('textbox')).toBeNull();
    expect(screen.getByText('Saved: Stand fast')).toBeTruthy();
    await click('Edit');
    expect(field().value).toBe('Stand fast');
  });
});
