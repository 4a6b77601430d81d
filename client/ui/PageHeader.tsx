import { type JSX, Show } from 'solid-js';

export function PageHeader(props: { title: JSX.Element; left?: JSX.Element; right?: JSX.Element }) {
  const slots = () => props.left !== undefined || props.right !== undefined;
  return (
    <header class="page-header">
      <Show when={slots()}>
        <div class="page-header-slot">{props.left}</div>
      </Show>
      <h1 class="page-header-title">{props.title}</h1>
      <Show when={slots()}>
        <div class="page-header-slot page-header-right">{props.right}</div>
      </Show>
    </header>
  );
}
