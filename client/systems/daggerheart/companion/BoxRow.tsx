import { For } from 'solid-js';
import { Toggle } from '../../../ui/Toggle';
import { pressedBox } from './model';

/** A row of check boxes of which the first `value` are marked; pressing one hands on the new value. */
export function BoxRow(props: {
  count: number;
  value: number;
  label: string;
  onChange: (next: number) => void;
}) {
  const boxes = () => Array.from({ length: Math.max(0, props.count) }, (_, index) => index + 1);
  return (
    <span class="dh-companion-boxes">
      <For each={boxes()}>
        {(box) => (
          <Toggle
            checked={props.value >= box}
            aria-label={`${props.label} ${box}`}
            onToggle={() => props.onChange(pressedBox(props.value, box))}
          />
        )}
      </For>
    </span>
  );
}
