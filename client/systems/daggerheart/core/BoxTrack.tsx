import { For } from 'solid-js';

/** A row of boxes: box n is checked while at least n are marked; scarred boxes follow, disabled. */
export function BoxTrack(props: {
  label: string;
  size: number;
  marked: number;
  onPress: (box: number) => void;
  /** Boxes lost for good, drawn empty after the track. */
  lost?: number;
  lostLabel?: string;
}) {
  const boxes = () => Array.from({ length: Math.max(0, props.size) }, (_, index) => index + 1);
  const lost = () => Array.from({ length: Math.max(0, props.lost ?? 0) }, (_, index) => index + 1);
  return (
    <fieldset class="dh-track">
      <legend class="dh-track-title">{props.label}</legend>
      <span class="dnd-marks">
        <For each={boxes()}>
          {(box) => (
            <button
              type="button"
              class="dnd-mark"
              classList={{ checked: props.marked >= box }}
              aria-pressed={props.marked >= box}
              aria-label={`${props.label} ${box}`}
              onClick={() => props.onPress(box)}
            />
          )}
        </For>
        <For each={lost()}>
          {(box) => (
            <button
              type="button"
              class="dnd-mark dh-mark-lost"
              disabled
              aria-label={`${props.lostLabel ?? props.label} ${box}`}
            />
          )}
        </For>
      </span>
    </fieldset>
  );
}
