import { createMemo, createSignal, createUniqueId, For, Show } from 'solid-js';
import { useLocalization } from '../i18n/Localization';
import { type ComponentTexts, localized } from '../i18n/localized';
import { clickOutside } from './clickOutside';
import { ChevronIcon } from './icons';

const texts: ComponentTexts<'clear' | 'search'> = {
  en: { clear: 'Cancel selection', search: 'Type for filtering (from 3 characters)' },
  ru: { clear: 'Отменить выбор', search: 'Ввод для фильтра (от 3 символов)' },
  es: { clear: 'Cancelar selección', search: 'Escribe para filtrar (al menos 3 caracteres)' },
};

export const minimumFilterLength = 3;

export interface SelectProps {
  label?: string;
  /** Key → label, in the order to list them. */
  items: Readonly<Record<string, string>>;
  selectedValue?: string | null;
  selectedValues?: readonly string[];
  onSelect: (key: string | null) => void;
  withEmpty?: boolean;
  searchable?: boolean;
  multi?: boolean;
  showAll?: boolean;
  disabled?: boolean;
  placeholder?: string;
}

/** Items whose label holds the filter text, ignoring case; short filters list everything. */
export function filterItems(
  items: Readonly<Record<string, string>>,
  filter: string,
): Array<[string, string]> {
  const all = Object.entries(items);
  if (filter.length < minimumFilterLength) return all;
  const needle = filter.toLocaleLowerCase();
  return all.filter(([, label]) => label.toLocaleLowerCase().includes(needle));
}

export function Select(props: SelectProps) {
  const { locale } = useLocalization();
  const own = () => localized(texts, locale());
  const id = createUniqueId();
  const [open, setOpen] = createSignal(false);
  const [filter, setFilter] = createSignal('');
  let toggle: HTMLButtonElement | undefined;
  let list: HTMLDivElement | undefined;

  const isSelected = (key: string) =>
    props.multi ? (props.selectedValues ?? []).includes(key) : props.selectedValue === key;

  const shownLabel = createMemo(() => {
    if (props.multi) {
      return Object.entries(props.items)
        .filter(([key]) => isSelected(key))
        .map(([, label]) => label)
        .join(', ');
    }
    return props.selectedValue == null ? '' : (props.items[props.selectedValue] ?? '');
  });

  const entries = createMemo(() => filterItems(props.items, props.searchable ? filter() : ''));

  const close = (refocus = false) => {
    setOpen(false);
    setFilter('');
    if (refocus) toggle?.focus();
  };

  const choose = (key: string | null) => {
    props.onSelect(key);
    if (!props.multi) close(true);
  };

  const options = () => Array.from(list?.querySelectorAll<HTMLElement>('[role="option"]') ?? []);
  const focusOption = (index: number) => {
    const all = options();
    if (all.length === 0) return;
    all[(index + all.length) % all.length]?.focus();
  };
  const openAndFocus = () => {
    if (props.disabled) return;
    setOpen(true);
    queueMicrotask(() => focusOption(0));
  };

  const onOptionKey = (event: KeyboardEvent, key: string | null) => {
    const all = options();
    const index = all.indexOf(event.currentTarget as HTMLElement);
    switch (event.key) {
      case 'ArrowDown':
        focusOption(index + 1);
        break;
      case 'ArrowUp':
        focusOption(index - 1);
        break;
      case 'Home':
        focusOption(0);
        break;
      case 'End':
        focusOption(all.length - 1);
        break;
      case 'Enter':
      case ' ':
        choose(key);
        break;
      case 'Escape':
        close(true);
        break;
      case 'Tab':
        close();
        return;
      default:
        return;
    }
    event.preventDefault();
  };

  return (
    <div
      class="select"
      classList={{ disabled: props.disabled, open: open() }}
      ref={(element) => clickOutside(element, () => open() && close())}
    >
      <Show when={props.label}>
        <span class="field-label" id={`${id}-label`}>
          {props.label}
        </span>
      </Show>
      <button
        ref={toggle}
        type="button"
        class="select-toggle"
        aria-haspopup="listbox"
        aria-expanded={open()}
        aria-controls={`${id}-list`}
        aria-labelledby={props.label ? `${id}-label ${id}-value` : undefined}
        aria-disabled={props.disabled || undefined}
        onClick={() => {
          if (props.disabled) return;
          if (open()) close();
          else setOpen(true);
        }}
        onKeyDown={(event) => {
          if (event.key === 'ArrowDown') {
            event.preventDefault();
            openAndFocus();
          }
        }}
      >
        <span id={`${id}-value`} class="select-value">
          {shownLabel() || props.placeholder || ''}
        </span>
        <ChevronIcon />
      </button>
      <Show when={open()}>
        <div class="select-popup" classList={{ 'show-all': props.showAll }}>
          <Show when={props.searchable}>
            <input
              class="select-filter"
              type="text"
              value={filter()}
              placeholder={own().search}
              aria-label={own().search}
              onInput={(event) => setFilter(event.currentTarget.value)}
              onKeyDown={(event) => {
                if (event.key === 'ArrowDown') {
                  event.preventDefault();
                  focusOption(0);
                } else if (event.key === 'Escape') close(true);
              }}
            />
          </Show>
          <div
            ref={list}
            id={`${id}-list`}
            class="select-list"
            role="listbox"
            aria-multiselectable={props.multi || undefined}
            aria-labelledby={props.label ? `${id}-label` : undefined}
          >
            <Show when={props.withEmpty}>
              <div
                role="option"
                tabindex="0"
                class="select-option select-clear"
                aria-selected={false}
                onClick={() => choose(null)}
                onKeyDown={(event) => onOptionKey(event, null)}
              >
                {own().clear}
              </div>
            </Show>
            <For each={entries()}>
              {([key, label], index) => (
                <div
                  role="option"
                  // One option stays in the tab order, so a long list that scrolls can be reached
                  // from the keyboard; the arrows move between the others.
                  tabindex={index() === 0 && !props.withEmpty ? 0 : -1}
                  class="select-option"
                  classList={{ selected: isSelected(key) }}
                  aria-selected={isSelected(key)}
                  onClick={() => choose(key)}
                  onKeyDown={(event) => onOptionKey(event, key)}
                >
                  {label}
                </div>
              )}
            </For>
          </div>
        </div>
      </Show>
    </div>
  );
}
