import { createUniqueId, For, type JSX } from 'solid-js';
import type { DictionaryKey } from '../i18n/dictionary';
import { useLocalization } from '../i18n/Localization';

export interface TabFilter {
  title: string;
  translation: string;
}

export interface TabStripProps {
  tabsList: readonly string[];
  activeTab: string;
  setActiveTab: (key: string) => void;
  /** Labels come from `filters` instead of the dictionary. */
  directTranslation?: boolean;
  filters?: readonly TabFilter[];
  currentGuideStep?: number | null;
  /** Guide step (as a decimal string) → the tab that step is about. */
  markedTabs?: Readonly<Record<string, string>>;
  /** Names the strip for assistive technology. */
  label?: string;
  /** The element id; a page shows several strips, so each gets its own (a made-up one by default). */
  id?: string;
  children?: JSX.Element;
}

export function TabStrip(props: TabStripProps) {
  const { t } = useLocalization();
  const ownId = `tab-strip-${createUniqueId()}`;
  const label = (key: string) =>
    props.directTranslation
      ? (props.filters?.find((filter) => filter.title === key)?.translation ?? '')
      : t(`pages.characterNavigation.${key}` as DictionaryKey);
  const guided = () => {
    const step = props.currentGuideStep;
    return step === undefined || step === null ? undefined : props.markedTabs?.[String(step)];
  };
  const isActive = (key: string) => (guided() ?? props.activeTab) === key;

  const onKey = (event: KeyboardEvent, index: number) => {
    const moves: Record<string, number> = { ArrowRight: 1, ArrowLeft: -1 };
    const step = moves[event.key];
    if (step === undefined) return;
    event.preventDefault();
    const tabs = Array.from((event.currentTarget as HTMLElement).parentElement?.children ?? []).filter(
      (element): element is HTMLElement => element.getAttribute('role') === 'tab',
    );
    tabs[(index + step + tabs.length) % tabs.length]?.focus();
  };

  return (
    <div id={props.id ?? ownId} class="tab-strip">
      <div class="tabs" role="tablist" aria-label={props.label}>
        <For each={props.tabsList}>
          {(key, index) => (
            <button
              type="button"
              role="tab"
              class="tab"
              classList={{
                active: isActive(key),
                highlighted: guided() === key,
                dimmed: guided() !== undefined && guided() !== key,
              }}
              aria-selected={isActive(key)}
              tabindex={isActive(key) || (!props.tabsList.some(isActive) && index() === 0) ? 0 : -1}
              onClick={() => props.setActiveTab(key)}
              onKeyDown={(event) => onKey(event, index())}
            >
              {label(key)}
            </button>
          )}
        </For>
      </div>
      {props.children}
    </div>
  );
}
