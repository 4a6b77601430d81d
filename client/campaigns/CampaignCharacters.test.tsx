import { fireEvent, render, screen, waitFor } from '@solidjs/testing-library';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { fakeFetch, fakeShell, jsonResponse } from '../testing/fakeShell';
import { withProviders } from '../testing/providers';
import { CampaignCharacters } from './CampaignCharacters';
import type { CampaignRecord } from './campaign';

let undo: Array<() => void> = [];
afterEach(() => {
  for (const step of undo) step();
  undo = [];
});

const members = [
  { id: 11, character_id: 101, name: 'Vex' },
  { id: 12, character_id: 102, name: 'Ira' },
];

function show(provider: CampaignRecord['provider'], onLeft = vi.fn()) {
  const campaign: CampaignRecord = { id: 'k3x9', name: 'Iron Vale', provider, own: true };
  const providers = withProviders(
    () => <CampaignCharacters campaign={campaign} characters={members} pageId="k3x9" onLeft={onLeft} />,
    { session: { accessToken: 'tok' } },
  );
  render(providers.wrapped);
  return { onLeft, session: providers.session };
}

describe('campaign characters block', () => {
  it.each([
    ['daggerheart', false, 2],
    ['pathfinder2', false, 2],
    ['fate', false, 0],
    ['dc20', false, 0],
    ['dnd5', true, 0],
  ] as const)('%s campaign, inside the shell %s: %i PDF cells', (provider, shell, cells) => {
    if (shell) {
      const bridge = fakeShell();
      bridge.install();
      undo.push(bridge.uninstall);
    }
    show(provider);
    expect(screen.getAllByRole('row')).toHaveLength(2);
    expect(screen.queryAllByRole('button', { name: 'PDF' })).toHaveLength(cells);
  });

  it('opens the PDF page of the row character, and the join page with the campaign system', async () => {
    const { session } = show('dnd2024');
    fireEvent.click(screen.getAllByRole('button', { name: 'PDF' })[1] as HTMLElement);
    expect(session().state.activePage).toBe('characterView');
    expect(session().state.activePageParams).toEqual({ id: 102 });
    // The dictionary text arrives with the dictionary.
    fireEvent.click(await screen.findByRole('button', { name: 'Join campaign' }));
    expect(session().state.activePage).toBe('campaignJoin');
    expect(session().state.activePageParams).toEqual({ id: 'k3x9', provider: 'dnd2024' });
  });

  it('removes a membership by its own id, and keeps the row when the service refuses', async () => {
    let refuse = true;
    const fake = fakeFetch(() =>
      refuse ? jsonResponse({ errors_list: ['Not your character'] }, 403) : jsonResponse({}),
    );
    undo.push(fake.restore);
    const { onLeft } = show('fate');

    fireEvent.click(screen.getByRole('button', { name: 'Remove Ira from the campaign' }));
    await screen.findByText('Not your character');
    expect(onLeft).not.toHaveBeenCalled();

    refuse = false;
    fireEvent.click(screen.getByRole('button', { name: 'Remove Ira from the campaign' }));
    await waitFor(() => expect(onLeft).toHaveBeenCalledWith(members[1]));
    const [first, second] = fake.requests;
    expect(second?.init.method).toBe('DELETE');
    expect(new URL(second?.url ?? '', 'http://client.test').pathname).toBe(
      '/frontend/campaigns/k3x9/join.json',
    );
    expect(second?.url).toContain('character_id=12&');
    expect(first?.url).toBe(second?.url);
  });
});
