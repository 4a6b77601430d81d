import { signedModifier } from '../../ui/signedModifier';

/** A modifier that rolls its check when pressed. */
export function DieButton(props: {
  value: number;
  /** What the roll is, for assistive technology: "Strength check". */
  label: string;
  small?: boolean;
  onClick: () => void;
}) {
  return (
    <button
      type="button"
      class="dnd-die"
      classList={{ 'dnd-die-small': props.small }}
      aria-label={`${props.label} ${signedModifier(props.value)}`}
      onClick={() => props.onClick()}
    >
      {signedModifier(props.value)}
    </button>
  );
}
