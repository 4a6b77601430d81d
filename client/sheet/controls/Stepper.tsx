import type { JSX } from 'solid-js';

/** "−" value "+": each button tells the owner, who decides whether anything changes. */
export function Stepper(props: {
  label: string;
  value: JSX.Element;
  onDecrease: () => void;
  onIncrease: () => void;
  decreaseDisabled?: boolean;
  increaseDisabled?: boolean;
}) {
  return (
    <span class="dnd-stepper">
      <button
        type="button"
        class="dnd-step"
        aria-label={`${props.label} −`}
        disabled={props.decreaseDisabled}
        onClick={() => props.onDecrease()}
      >
        −
      </button>
      <span class="dnd-step-value">{props.value}</span>
      <button
        type="button"
        class="dnd-step"
        aria-label={`${props.label} +`}
        disabled={props.increaseDisabled}
        onClick={() => props.onIncrease()}
      >
        +
      </button>
    </span>
  );
}
