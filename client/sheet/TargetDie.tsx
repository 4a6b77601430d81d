/**
 * A die button showing the number rolled against (a 2d20 target, a percentile skill value), not a
 * signed modifier; pressing it opens the roll.
 */
export function TargetDie(props: { value: number; label: string; onClick: () => void }) {
  return (
    <button
      type="button"
      class="target-die"
      aria-label={`${props.label} ${props.value}`}
      onClick={() => props.onClick()}
    >
      {props.value}
    </button>
  );
}
