import { createSignal, onCleanup } from 'solid-js';

/** From this width on a row shows its action buttons itself instead of in its menu. */
export const rowActionsMinWidth = 1024;

export function createRowActionsInline(): () => boolean {
  const measure = () => window.innerWidth >= rowActionsMinWidth;
  const [inline, setInline] = createSignal(measure());
  const update = () => setInline(measure());
  window.addEventListener('resize', update);
  onCleanup(() => window.removeEventListener('resize', update));
  return inline;
}
