import { createEffect, createSignal, on, Show } from 'solid-js';
import { useSession } from '../core/session';
import { NavigationPanel } from './NavigationPanel';
import { PageArea } from './PageArea';
import type { SectionKey } from './sections';
import { createIsWide } from './windowWidth';

export function MainLayout() {
  const { state } = useSession();
  const wide = createIsWide();
  const [section, setSection] = createSignal<SectionKey>('characters');

  // The panel starts over at the characters whenever the unread count changes, e.g. once the
  // notifications page has marked everything read. Hiding it beside the PDF keeps the section.
  createEffect(
    on(
      () => state.unreadNotificationsCount,
      () => setSection('characters'),
      { defer: true },
    ),
  );

  const panelHidden = () => state.activePage === 'characterView' && state.showNavigation === 'hide';
  const showPanel = () => !panelHidden() && (wide() || state.activePage === null);
  const showPage = () => wide() || state.activePage !== null;

  return (
    <div
      class="main-layout"
      classList={{ dark: state.colorSchema === 'dark', wide: wide(), narrow: !wide() }}
    >
      <Show when={showPanel()}>
        <NavigationPanel section={section()} onSection={setSection} />
      </Show>
      <Show when={showPage()}>
        <PageArea wide={wide()} />
      </Show>
    </div>
  );
}

export default MainLayout;
