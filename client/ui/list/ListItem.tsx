import { createSignal, For, type JSX, Show } from 'solid-js';
import { clickOutside } from '../clickOutside';
import { DotsIcon } from './icons';
import './list.css';

export interface ListMenuEntry {
  /** Also names the entry's class, `menu-<key>`. */
  key: string;
  label: string;
  onSelect: () => void;
}

export interface ListItemProps {
  /** Prefix of the classes the list's own styles and tests use: "character", "campaign". */
  kind: string;
  /** The entry open in the Page area, highlighted. */
  active: boolean;
  /** Names the dots button. */
  menuLabel: string;
  entries: readonly ListMenuEntry[];
  onOpen: () => void;
  /** What the opening button shows. */
  children: JSX.Element;
}

/** One entry of a list in the navigation panel: a button that opens it and a dots menu of actions. */
export function ListItem(props: ListItemProps) {
  const [menuOpen, setMenuOpen] = createSignal(false);

  return (
    <li
      class={`list-item ${props.kind}-item`}
      classList={{ active: props.active }}
      aria-current={props.active || undefined}
    >
      <button type="button" class={`list-item-open ${props.kind}-open`} onClick={() => props.onOpen()}>
        {props.children}
      </button>
      <div class="list-menu" ref={(element) => clickOutside(element, () => setMenuOpen(false))}>
        <button
          type="button"
          class="icon-button list-menu-button"
          aria-label={props.menuLabel}
          aria-haspopup="menu"
          aria-expanded={menuOpen()}
          onClick={() => setMenuOpen(!menuOpen())}
        >
          <DotsIcon />
        </button>
        <Show when={menuOpen()}>
          <div class="list-menu-list" role="menu">
            <For each={props.entries}>
              {(entry) => (
                <button
                  type="button"
                  role="menuitem"
                  class={`list-menu-entry menu-${entry.key}`}
                  onClick={() => {
                    setMenuOpen(false);
                    entry.onSelect();
                  }}
                >
                  {entry.label}
                </button>
              )}
            </For>
          </div>
        </Show>
      </div>
    </li>
  );
}
