import { fireEvent, render, screen } from '@solidjs/testing-library';
import { createSignal } from 'solid-js';
import { describe, expect, it } from 'vitest';
import { withProviders } from '../../../testing/providers';
import type { TalentNode, TalentTrees } from '../api';
import { Talents } from './Talents';

const node = (id: string, selected: boolean, feats?: TalentNode[]): TalentNode => ({
  id,
  title: id,
  description: `<p>What ${id} does</p>`,
  selected,
  feats,
});

const agentTrees = (watchfulEye: boolean): TalentTrees => ({
  ancestry: {},
  heroic: {
    agent: node('Opportunist', true, [node('Watchful Eye', watchfulEye, [node('Deep Cover', false)])]),
  },
  radiant: {},
  surge: { gravitation: node('Lashing', false) },
});

describe('Cosmere talents', () => {
  it('keeps an open path open when the trees arrive again, and shows the new selection in it', async () => {
    const [trees, setTrees] = createSignal(agentTrees(false));
    const toggled: string[] = [];
    const ui = () => (
      <Talents
        trees={trees()}
        selectedCount={1}
        talentPoints={2}
        ancestry="human"
        onToggle={(talent) => toggled.push(talent.id)}
      />
    );
    render(withProviders(ui, { locale: 'en', session: { accessToken: 't' } }).wrapped);
    const agent = await screen.findByRole('button', { name: 'Agent' });
    // Only active paths by default: the surge whose root is not held is hidden.
    expect(screen.queryByRole('button', { name: 'Gravitation' })).toBeNull();
    fireEvent.click(agent);
    const eye = screen.getByRole('checkbox', { name: 'Watchful Eye' }) as HTMLInputElement;
    expect(eye.checked).toBe(false);
    fireEvent.click(eye);
    expect(toggled).toEqual(['Watchful Eye']);

    setTrees(agentTrees(true));
    expect(agent.getAttribute('aria-expanded')).toBe('true');
    expect(screen.getByRole('checkbox', { name: 'Watchful Eye' })).toBe(eye);
    expect(eye.checked).toBe(true);

    fireEvent.click(screen.getByRole('checkbox', { name: 'Show description' }));
    // Descriptions are sanitised markup, which appears once the sanitiser has loaded.
    expect(await screen.findByText('What Deep Cover does')).toBeTruthy();
  });
});
