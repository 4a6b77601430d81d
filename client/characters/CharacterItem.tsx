import { createSignal, For, Show } from 'solid-js';
import { useLocalization } from '../i18n/Localization';
import { localized } from '../i18n/localized';
import { clickOutside } from '../ui/clickOutside';
import type { MenuAction } from './availability';
import type { CharacterRecord } from './character';
import { DefaultAvatar, DotsIcon } from './icons';
import type { SummaryLines } from './summary';
import { listTexts } from './texts';

export interface CharacterItemProps {
  character: CharacterRecord;
  summary: SummaryLines;
  actions: readonly MenuAction[];
  active: boolean;
  onOpen: () => void;
  onAction: (action: MenuAction) => void;
}

export function CharacterItem(props: CharacterItemProps) {
  const { t, locale } = useLocalization();
  const own = () => localized(listTexts, locale());
  const [menuOpen, setMenuOpen] = createSignal(false);
  const label = (action: MenuAction) =>
    action === 'share' ? t('charactersPage.onCopyCharacter') : own()[action];
  const avatar = () => (typeof props.character.avatar === 'string' ? props.character.avatar : '');

  return (
    <li class="character-item" classList={{ active: props.active }} aria-current={props.active || undefined}>
      <button type="button" class="character-open" onClick={() => props.onOpen()}>
        <Show when={avatar()} fallback={<DefaultAvatar />}>
          <img class="character-avatar" src={avatar()} alt="" />
        </Show>
        <span class="character-text">
          <span class="character-name">{props.character.name ?? ''}</span>
          <span class="character-line">{props.summary.first}</span>
          <span class="character-line">{props.summary.second}</span>
        </span>
      </button>
      <div class="character-menu" ref={(element) => clickOutside(element, () => setMenuOpen(false))}>
        <button
          type="button"
          class="icon-button character-menu-button"
          aria-label={`${own().menu}: ${props.character.name ?? ''}`}
          aria-haspopup="menu"
          aria-expanded={menuOpen()}
          onClick={() => setMenuOpen(!menuOpen())}
        >
          <DotsIcon />
        </button>
        <Show when={menuOpen()}>
          <div class="character-menu-list" role="menu">
            <For each={props.actions}>
              {(action) => (
                <button
                  type="button"
                  role="menuitem"
                  class={`character-menu-entry menu-${action}`}
                  onClick={() => {
                    setMenuOpen(false);
                    props.onAction(action);
                  }}
                >
                  {label(action)}
                </button>
              )}
            </For>
          </div>
        </Show>
      </div>
    </li>
  );
}
