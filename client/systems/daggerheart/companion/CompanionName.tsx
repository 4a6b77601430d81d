import { createSignal, Show } from 'solid-js';
import { DefaultAvatar } from '../../../characters/icons';
import { AvatarFilePicker } from '../../../sheet/AvatarFilePicker';
import { EditFrame } from '../../../ui/EditFrame';
import { TextInput } from '../../../ui/TextInput';
import { BoxRow } from './BoxRow';
import type { Companion } from './model';
import { useCompanionTexts } from './texts';

export interface NameChange {
  name?: string;
  file?: File;
}

/** Picture, name and stress track; the name and picture are edited in place. */
export function CompanionName(props: {
  companion: Companion;
  /** Resolves to true once the service took the change. */
  onSave: (change: NameChange) => Promise<boolean>;
  onStress: (marked: number) => void;
}) {
  const texts = useCompanionTexts();
  const [editMode, setEditMode] = createSignal(false);
  const [name, setName] = createSignal('');
  const [file, setFile] = createSignal<File>();

  const enter = () => {
    setName(props.companion.name);
    setFile(undefined);
    setEditMode(true);
  };
  const cancel = () => {
    setName(props.companion.name);
    setFile(undefined);
    setEditMode(false);
  };
  const save = async () => {
    const change: NameChange = {};
    if (name() !== props.companion.name) change.name = name();
    const chosen = file();
    if (chosen) change.file = chosen;
    if (Object.keys(change).length > 0 && !(await props.onSave(change))) return;
    setEditMode(false);
  };

  return (
    <section class="dnd-block dh-companion-name" aria-label={texts().companion}>
      <EditFrame position="right" editMode={editMode()} onEnter={enter} onCancel={cancel} onSave={save}>
        <Show
          when={editMode()}
          fallback={
            <div class="system-header">
              <Show when={props.companion.avatar} fallback={<DefaultAvatar />}>
                <img class="character-avatar" src={props.companion.avatar} alt="" />
              </Show>
              <div class="dh-companion-names">
                <p class="dh-companion-title">{props.companion.name}</p>
                <div class="dh-companion-stress">
                  <span>{texts().stress}</span>
                  <BoxRow
                    count={props.companion.stressMax}
                    value={props.companion.stressMarked}
                    label={texts().stress}
                    onChange={props.onStress}
                  />
                </div>
              </div>
            </div>
          }
        >
          <div class="system-form">
            <TextInput label={texts().companionName} value={name()} onInput={setName} />
            <AvatarFilePicker onChoose={setFile} />
          </div>
        </Show>
      </EditFrame>
    </section>
  );
}
