import { createSignal, Show } from 'solid-js';
import { DefaultAvatar } from '../../../characters/icons';
import { useLocalization } from '../../../i18n/Localization';
import { localized } from '../../../i18n/localized';
import { AvatarFilePicker } from '../../../sheet/AvatarFilePicker';
import { Button, IconButton } from '../../../ui/Button';
import { EditFrame } from '../../../ui/EditFrame';
import { Icon } from '../../../ui/icons';
import { TextArea } from '../../../ui/TextArea';
import { TextInput } from '../../../ui/TextInput';
import type { Companion, CompanionType } from './model';
import { animalAges, animalKinds, animalSizes, useCompanionTexts } from './texts';

const BinIcon = () => (
  <Icon>
    <path d="M5 7h14M10 7V5h4v2M7 7l1 12h8l1-12M10.5 10.5v5M13.5 10.5v5" />
  </Icon>
);

export interface HeaderChange {
  name?: string;
  caption?: string;
  file?: File;
}

/** Picture, name, the animal's line and caption; edited in place, removed or matured from here. */
export function CompanionHeader(props: {
  type: CompanionType;
  companion: Companion;
  /** Resolves to true once the service took the change. */
  onSave: (change: HeaderChange) => Promise<boolean>;
  onRemove: () => Promise<unknown>;
  onMature: () => Promise<unknown>;
}) {
  const { locale } = useLocalization();
  const texts = useCompanionTexts();
  const [editMode, setEditMode] = createSignal(false);
  const [name, setName] = createSignal('');
  const [caption, setCaption] = createSignal('');
  const [file, setFile] = createSignal<File>();

  const enter = () => {
    setName(props.companion.name);
    setCaption(props.companion.caption);
    setFile(undefined);
    setEditMode(true);
  };

  const save = async () => {
    const change: HeaderChange = {};
    if (name() !== props.companion.name) change.name = name();
    if (caption() !== props.companion.caption) change.caption = caption();
    const chosen = file();
    if (chosen) change.file = chosen;
    if (Object.keys(change).length > 0 && !(await props.onSave(change))) return;
    setEditMode(false);
  };

  const nameIn = (table: typeof animalKinds, key: string) => {
    const entry = table[key];
    return entry ? localized(entry, locale()) : '';
  };
  const animalLine = () =>
    [
      nameIn(animalAges, props.companion.age),
      nameIn(animalKinds, props.companion.kind),
      nameIn(animalSizes, props.companion.size),
    ]
      .filter((part) => part !== '')
      .join(', ');

  return (
    <div class="dnd-block pf2-companion-header">
      <EditFrame editMode={editMode()} onEnter={enter} onCancel={() => setEditMode(false)} onSave={save}>
        <Show
          when={editMode()}
          fallback={
            <div class="system-header">
              <Show when={props.companion.avatar} fallback={<DefaultAvatar />}>
                <img class="character-avatar" src={props.companion.avatar} alt="" />
              </Show>
              <div class="pf2-companion-names">
                <p class="pf2-companion-name">{props.companion.name}</p>
                <Show when={props.type === 'animal' && animalLine()}>
                  <p class="pf2-companion-line">{animalLine()}</p>
                </Show>
                <Show when={props.companion.caption}>
                  <p class="pf2-companion-caption">{props.companion.caption}</p>
                </Show>
              </div>
            </div>
          }
        >
          <div class="system-form">
            <TextInput
              label={props.type === 'pet' ? texts().petName : texts().animalName}
              value={name()}
              onInput={setName}
            />
            <TextArea label={texts().caption} rows={4} value={caption()} onChange={setCaption} />
            <AvatarFilePicker onChoose={setFile} />
          </div>
        </Show>
      </EditFrame>
      <Show when={!editMode()}>
        <div class="pf2-companion-actions">
          <Show when={props.type === 'animal' && props.companion.age === 'young'}>
            <Button variant="outlined" size="small" busy onClick={props.onMature}>
              {texts().mature}
            </Button>
          </Show>
          <IconButton icon={<BinIcon />} label={texts().remove} onClick={() => void props.onRemove()} />
        </div>
      </Show>
    </div>
  );
}
