import { type JSX, Show } from 'solid-js';
import { useLocalization } from '../i18n/Localization';
import { type ComponentTexts, localized } from '../i18n/localized';
import { IconButton } from './Button';
import { CheckIcon, CrossIcon, PencilIcon } from './icons';

const texts: ComponentTexts<'edit'> = {
  en: { edit: 'Edit' },
  ru: { edit: 'Редактировать' },
  es: { edit: 'Editar' },
};

export function EditFrame(props: {
  children: JSX.Element;
  position?: 'left' | 'right';
  hidden?: boolean;
  editMode: boolean;
  onEnter: () => void;
  onCancel: () => void;
  onSave: () => void;
}) {
  const { t, locale } = useLocalization();
  return (
    <div class={`edit-frame edit-frame-${props.position ?? 'right'}`}>
      {props.children}
      <Show when={!props.hidden}>
        <div class="edit-frame-actions">
          <Show
            when={props.editMode}
            fallback={
              <IconButton
                icon={<PencilIcon />}
                label={localized(texts, locale()).edit}
                onClick={props.onEnter}
              />
            }
          >
            <IconButton icon={<CrossIcon />} label={t('cancel')} onClick={props.onCancel} />
            <IconButton icon={<CheckIcon />} label={t('save')} colored onClick={props.onSave} />
          </Show>
        </div>
      </Show>
    </div>
  );
}
