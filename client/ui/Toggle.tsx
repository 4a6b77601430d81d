import { type JSX, Show } from 'solid-js';
import { CheckIcon } from './icons';

export interface ToggleProps {
  label?: JSX.Element;
  /** Where the label stands; the right by default. */
  labelPosition?: 'left' | 'right';
  checked: boolean;
  filled?: boolean;
  outlined?: boolean;
  disabled?: boolean;
  big?: boolean;
  /** Names the box when there is no visible label. */
  'aria-label'?: string;
  onToggle?: () => void;
}

/** A checkbox whose state the owner keeps: a click asks the owner and shows what it decides. */
export function Toggle(props: ToggleProps) {
  const left = () => props.labelPosition === 'left';
  return (
    <label class="toggle" classList={{ disabled: props.disabled, big: props.big }}>
      <Show when={props.label && left()}>
        <span class="toggle-label">{props.label}</span>
      </Show>
      <input
        type="checkbox"
        class="visually-hidden"
        checked={props.checked}
        disabled={props.disabled}
        aria-label={props['aria-label']}
        onChange={(event) => {
          event.currentTarget.checked = props.checked;
          if (!props.disabled) props.onToggle?.();
        }}
      />
      <span
        class="toggle-box"
        classList={{ checked: props.checked, filled: props.filled, outlined: props.outlined }}
        aria-hidden="true"
      >
        <CheckIcon />
      </span>
      <Show when={props.label && !left()}>
        <span class="toggle-label">{props.label}</span>
      </Show>
    </label>
  );
}
