import { Show } from 'solid-js';

export function Spinner(props: { label?: string }) {
  return (
    <Show when={props.label} fallback={<span class="spinner" aria-hidden="true" />}>
      <span class="spinner" role="img" aria-label={props.label} />
    </Show>
  );
}
