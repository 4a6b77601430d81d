import { For } from 'solid-js';
import { Button } from './Button';
import './confirmation.css';

/** The body of a confirming dialog: a title, its texts, and "Cancel" before the action's button. */
export function Confirmation(props: {
  title: string;
  lines: readonly string[];
  cancelLabel: string;
  confirmLabel: string;
  onCancel: () => void;
  onConfirm: () => Promise<void>;
}) {
  return (
    <>
      <h2 class="dialog-title">{props.title}</h2>
      <For each={props.lines}>{(line) => <p>{line}</p>}</For>
      <div class="dialog-buttons">
        <Button variant="outlined" onClick={props.onCancel}>
          {props.cancelLabel}
        </Button>
        <Button busy onClick={props.onConfirm}>
          {props.confirmLabel}
        </Button>
      </div>
    </>
  );
}
