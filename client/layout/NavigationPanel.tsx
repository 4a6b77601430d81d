import { For, Show } from 'solid-js';
import { Dynamic } from 'solid-js/web';
import { useSession } from '../core/session';
import { useLocalization } from '../i18n/Localization';
import { type ComponentTexts, fillPlaceholders, localized } from '../i18n/localized';
import { IconButton } from '../ui/Button';
import { PageHeader } from '../ui/PageHeader';
import { type SectionKey, sections } from './sections';

const texts: ComponentTexts<'sections' | 'unread'> = {
  en: { sections: 'Sections', unread: '{{count}} unread notifications' },
  ru: { sections: 'Разделы', unread: 'Непрочитанных уведомлений: {{count}}' },
  es: { sections: 'Secciones', unread: '{{count}} notificaciones sin leer' },
};

export function NavigationPanel(props: { section: SectionKey; onSection: (key: SectionKey) => void }) {
  const { t, locale } = useLocalization();
  const { state } = useSession();
  const own = () => localized(texts, locale());
  const current = () => sections.find((section) => section.key === props.section) ?? sections[0];
  const unread = () => state.unreadNotificationsCount ?? 0;

  return (
    <div class="navigation-panel">
      <section class="navigation-content" aria-label={t(current()?.title ?? 'charactersPage.title')}>
        <Show when={current()} keyed>
          {(section) => (
            <Show when={section.content} fallback={<PageHeader title={t(section.title)} />}>
              {(content) => <Dynamic component={content()} />}
            </Show>
          )}
        </Show>
      </section>
      <nav class="navigation-bar" aria-label={own().sections}>
        <For each={sections}>
          {(section) => (
            <IconButton
              large
              icon={section.icon()}
              label={
                section.key === 'settings' && unread() > 0
                  ? `${t(section.title)}, ${fillPlaceholders(own().unread, { count: unread() })}`
                  : t(section.title)
              }
              active={props.section === section.key}
              class={`section-${section.key}`}
              onClick={() => props.onSection(section.key)}
            >
              <Show when={section.key === 'settings' && unread() > 0}>
                <span class="unread-badge" aria-hidden="true">
                  {unread()}
                </span>
              </Show>
            </IconButton>
          )}
        </For>
      </nav>
    </div>
  );
}
