import { createSignal, createUniqueId, type JSX, Show } from 'solid-js';
import { ChevronIcon } from './icons';

export function Collapsible(props: {
  title: JSX.Element;
  children: JSX.Element;
  /** When given, it alone decides whether the body is shown. */
  open?: boolean;
  initiallyOpen?: boolean;
  disabled?: boolean;
  /** Receives the title click while disabled. */
  onParentClick?: () => void;
}) {
  const id = createUniqueId();
  const [ownOpen, setOwnOpen] = createSignal(props.initiallyOpen ?? false);
  const open = () => props.open ?? ownOpen();
  return (
    <section class="collapsible" classList={{ open: open() }}>
      <button
        type="button"
        class="collapsible-title"
        aria-expanded={open()}
        aria-controls={id}
        onClick={() => {
          if (props.disabled) props.onParentClick?.();
          else setOwnOpen(!open());
        }}
      >
        <span>{props.title}</span>
        <ChevronIcon />
      </button>
      <Show when={open()}>
        <div class="collapsible-body" id={id}>
          {props.children}
        </div>
      </Show>
    </section>
  );
}
