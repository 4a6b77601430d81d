import { onCleanup } from 'solid-js';

/** While the element exists, a click anywhere outside it calls `close`. */
export function clickOutside(element: HTMLElement, close: () => void): void {
  const onClick = (event: MouseEvent) => {
    if (event.target instanceof Node && !element.contains(event.target)) close();
  };
  // Capture: an inner handler that stops propagation must not keep a popup open.
  document.addEventListener('click', onClick, true);
  onCleanup(() => document.removeEventListener('click', onClick, true));
}
