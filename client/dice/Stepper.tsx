import { Show } from 'solid-js';
import { fillPlaceholders } from '../i18n/localized';
import { signedModifier } from '../ui/signedModifier';
import { useDiceTexts } from './useDiceTexts';

/** A value between "-" and "+" buttons; `what` names the value for assistive technology. */
export function Stepper(props: {
  value: number;
  what: string;
  signed?: boolean;
  /** Hides the value when it is 0. */
  hideZero?: boolean;
  onChange: (delta: 1 | -1) => void;
  lowerDisabled?: boolean;
  raiseDisabled?: boolean;
}) {
  const texts = useDiceTexts();
  return (
    <span class="dice-stepper">
      <button
        type="button"
        class="dice-step"
        aria-label={fillPlaceholders(texts().lower, { what: props.what })}
        disabled={props.lowerDisabled}
        onClick={() => props.onChange(-1)}
      >
        −
      </button>
      <Show when={!props.hideZero || props.value !== 0}>
        <output class="dice-step-value">{props.signed ? signedModifier(props.value) : props.value}</output>
      </Show>
      <button
        type="button"
        class="dice-step"
        aria-label={fillPlaceholders(texts().raise, { what: props.what })}
        disabled={props.raiseDisabled}
        onClick={() => props.onChange(1)}
      >
        +
      </button>
    </span>
  );
}
