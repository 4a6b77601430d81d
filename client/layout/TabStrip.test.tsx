import { fireEvent, render, screen } from '@solidjs/testing-library';
import { describe, expect, it } from 'vitest';
import { withProviders } from '../testing/providers';
import { TabStrip, type TabStripProps } from './TabStrip';

function strip(props: Partial<TabStripProps>) {
  const chosen: string[] = [];
  const { wrapped } = withProviders(() => (
    <TabStrip
      tabsList={['skills', 'combat', 'notes']}
      activeTab="combat"
      setActiveTab={(k) => chosen.push(k)}
      {...props}
    />
  ));
  render(wrapped);
  return chosen;
}

describe('tab strip', () => {
  it('labels tabs from the dictionary, marks the active one and reports clicks without keeping state', async () => {
    const chosen = strip({});
    await screen.findByRole('tab', { name: 'Skills' });
    const tabs = screen.getAllByRole('tab');
    expect(tabs.map((t) => [t.textContent, t.getAttribute('aria-selected')])).toEqual([
      ['Skills', 'false'],
      ['Combat', 'true'],
      ['Notes', 'false'],
    ]);
    fireEvent.click(tabs[2] as HTMLElement);
    expect(chosen).toEqual(['notes']);
    expect(tabs[2]?.getAttribute('aria-selected')).toBe('false');
  });

  it('takes direct labels from the filters', async () => {
    strip({
      tabsList: ['allFilter', 'own'],
      activeTab: 'own',
      directTranslation: true,
      filters: [
        { title: 'allFilter', translation: 'Everything' },
        { title: 'own', translation: 'Mine' },
      ],
    });
    expect((await screen.findAllByRole('tab')).map((t) => t.textContent)).toEqual(['Everything', 'Mine']);
  });

  it('during a guide step marks its tab and dims the others, which stay clickable', async () => {
    const chosen = strip({ currentGuideStep: 2, markedTabs: { '2': 'notes' } });
    const tabs = await screen.findAllByRole('tab');
    expect(tabs.map((t) => t.className)).toEqual(['tab dimmed', 'tab dimmed', 'tab active highlighted']);
    fireEvent.click(tabs[0] as HTMLElement);
    expect(chosen).toEqual(['skills']);
  });

  it('gives every strip its own element id unless the owner names one', () => {
    const { wrapped } = withProviders(() => (
      <>
        <TabStrip tabsList={['skills']} activeTab="skills" setActiveTab={() => {}} />
        <TabStrip tabsList={['combat']} activeTab="combat" setActiveTab={() => {}} />
        <TabStrip id="character-navigation" tabsList={['notes']} activeTab="notes" setActiveTab={() => {}} />
      </>
    ));
    render(wrapped);
    const ids = Array.from(document.querySelectorAll('.tab-strip'), (strip) => strip.id);
    expect(ids[2]).toBe('character-navigation');
    expect(ids.every((id) => id !== '')).toBe(true);
    expect(new Set(ids).size).toBe(3);
  });

  it('shows an empty row for no keys', () => {
    strip({ tabsList: [] });
    expect(screen.getByRole('tablist').children).toHaveLength(0);
  });
});
