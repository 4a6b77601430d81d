import { Button } from '../Button';
import { TextInput } from '../TextInput';
import { PlusIcon } from './icons';
import './list.css';

/** A small "Find" button before a field for an id; Enter in the field finds too. */
export function FindRow(props: {
  buttonLabel: string;
  placeholder: string;
  value: string;
  onInput: (text: string) => void;
  onFind: () => Promise<void>;
}) {
  return (
    <div class="list-find">
      <Button size="small" busy onClick={props.onFind}>
        {props.buttonLabel}
      </Button>
      <TextInput
        value={props.value}
        placeholder={props.placeholder}
        size="small"
        onInput={props.onInput}
        onEnter={() => void props.onFind()}
      />
    </div>
  );
}

/** The round "+" button at the lower right of a list. */
export function AddButton(props: { label: string; onClick: () => void }) {
  return (
    <button type="button" class="list-add" aria-label={props.label} onClick={() => props.onClick()}>
      <PlusIcon />
    </button>
  );
}
