import { For } from 'solid-js';

/** Spent slots ticked first; a ticked mark frees a slot, an empty one spends one. */
export function SlotMarks(props: {
  total: number;
  spent: number;
  label: string;
  onSpend: () => void;
  onFree: () => void;
}) {
  const marks = () => Array.from({ length: Math.max(0, props.total) }, (_, index) => index);
  return (
    <span class="dnd-marks">
      <For each={marks()}>
        {(index) => {
          const ticked = () => index < props.spent;
          return (
            <button
              type="button"
              class="dnd-mark"
              classList={{ checked: ticked() }}
              aria-pressed={ticked()}
              aria-label={`${props.label} ${index + 1}`}
              onClick={() => (ticked() ? props.onFree() : props.onSpend())}
            />
          );
        }}
      </For>
    </span>
  );
}
