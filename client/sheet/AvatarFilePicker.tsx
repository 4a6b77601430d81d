import { createUniqueId } from 'solid-js';
import { useNotices } from '../ui/Notices';
import { useSheetTexts } from './useSheetTexts';

/** Avatars above this many bytes are refused before anything is sent. */
export const maxAvatarBytes = 1_000_000;

/**
 * The avatar file chooser: a file within the limit is handed to the owner; a larger one is
 * refused with an alert and the previous choice stays.
 */
export function AvatarFilePicker(props: { onChoose: (file: File) => void }) {
  const texts = useSheetTexts();
  const { renderAlert } = useNotices();
  const id = createUniqueId();
  let accepted: File | undefined;

  const choose = (input: HTMLInputElement) => {
    const file = input.files?.[0];
    if (!file) return;
    if (file.size > maxAvatarBytes) {
      renderAlert(texts().fileTooLarge);
      restore(input, accepted);
      return;
    }
    accepted = file;
    props.onChoose(file);
  };

  return (
    <div class="avatar-picker">
      <label class="field-label" for={id}>
        {texts().selectAvatar}
      </label>
      <input
        id={id}
        type="file"
        accept="image/jpeg, image/png"
        onChange={(event) => choose(event.currentTarget)}
      />
      <p class="avatar-note">{texts().squareNote}</p>
    </div>
  );
}

/** Puts the earlier file back into the chooser, so what it shows is what will be sent. */
function restore(input: HTMLInputElement, file: File | undefined) {
  try {
    const transfer = new DataTransfer();
    if (file) transfer.items.add(file);
    input.files = transfer.files;
  } catch {
    // Without DataTransfer the chooser can only be emptied; the owner still holds the earlier file.
    if (!file) input.value = '';
  }
}
