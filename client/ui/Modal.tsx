import { createSignal, type JSX, onCleanup, Show } from 'solid-js';
import { Portal } from 'solid-js/web';
import { useSessionIfAny } from '../core/session';

const focusable =
  'a[href], button:not([disabled]), input:not([disabled]), select:not([disabled]), textarea:not([disabled]), [tabindex]:not([tabindex="-1"])';

export interface ModalControl {
  openModal: () => void;
  closeModal: () => void;
  isOpen: () => boolean;
  /** The dialog; it renders its content only while open. */
  Modal: (props: { label: string; children: JSX.Element }) => JSX.Element;
}

/** Each screen makes its own dialog. */
export function createModal(): ModalControl {
  const [open, setOpen] = createSignal(false);
  let returnFocus: HTMLElement | null = null;

  const openModal = () => {
    returnFocus = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    setOpen(true);
  };
  const closeModal = () => {
    if (!open()) return;
    setOpen(false);
    returnFocus?.focus();
  };

  function Modal(props: { label: string; children: JSX.Element }) {
    // The dialog mounts at the end of the page, outside the Main layout that carries the dark
    // class, so it takes the scheme from the session itself.
    const session = useSessionIfAny();
    return (
      <Show when={open()}>
        <Portal>
          {/* biome-ignore lint/a11y/noStaticElementInteractions: a pointer shortcut; the keyboard closes the dialog with Escape. */}
          {/* biome-ignore lint/a11y/useKeyWithClickEvents: Escape, handled by the focus trap, is the keyboard way out. */}
          <div
            class="modal-overlay"
            classList={{ dark: session?.state.colorSchema === 'dark' }}
            onClick={(event) => {
              if (event.target === event.currentTarget) closeModal();
            }}
          >
            <div
              class="modal-box"
              role="dialog"
              aria-modal="true"
              aria-label={props.label}
              tabindex="-1"
              ref={(box) => trapFocus(box, closeModal)}
            >
              {props.children}
            </div>
          </div>
        </Portal>
      </Show>
    );
  }

  return { openModal, closeModal, isOpen: open, Modal };
}

/** Keeps Tab inside the dialog and lets Escape close it. */
function trapFocus(box: HTMLElement, close: () => void) {
  const onKey = (event: KeyboardEvent) => {
    if (event.key === 'Escape') {
      event.preventDefault();
      close();
      return;
    }
    if (event.key !== 'Tab') return;
    const targets = Array.from(box.querySelectorAll<HTMLElement>(focusable));
    const first = targets[0];
    const last = targets[targets.length - 1];
    if (!first || !last) {
      event.preventDefault();
      box.focus();
    } else if (event.shiftKey && (document.activeElement === first || document.activeElement === box)) {
      event.preventDefault();
      last.focus();
    } else if (!event.shiftKey && document.activeElement === last) {
      event.preventDefault();
      first.focus();
    }
  };
  document.addEventListener('keydown', onKey);
  onCleanup(() => document.removeEventListener('keydown', onKey));
  queueMicrotask(() => (box.querySelector<HTMLElement>(focusable) ?? box).focus());
}
