import { Show } from 'solid-js';
import { useLocalization } from '../i18n/Localization';
import { localized } from '../i18n/localized';
import { ListItem } from '../ui/list/ListItem';
import type { MenuAction } from './availability';
import type { CharacterRecord } from './character';
import { DefaultAvatar } from './icons';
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
  const label = (action: MenuAction) =>
    action === 'share' ? t('charactersPage.onCopyCharacter') : own()[action];
  const avatar = () => (typeof props.character.avatar === 'string' ? props.character.avatar : '');

  return (
    <ListItem
      kind="character"
      active={props.active}
      menuLabel={`${own().menu}: ${props.character.name ?? ''}`}
      entries={props.actions.map((action) => ({
        key: action,
        label: label(action),
        onSelect: () => props.onAction(action),
      }))}
      onOpen={props.onOpen}
    >
      <Show when={avatar()} fallback={<DefaultAvatar />}>
        <img class="character-avatar" src={avatar()} alt="" />
      </Show>
      <span class="character-text">
        <span class="list-item-name character-name">{props.character.name ?? ''}</span>
        <span class="list-item-line character-line">{props.summary.first}</span>
        <span class="list-item-line character-line">{props.summary.second}</span>
      </span>
    </ListItem>
  );
}
