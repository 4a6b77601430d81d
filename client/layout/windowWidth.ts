import { createSignal, onCleanup } from 'solid-js';

/** From this width on the navigation panel and the page stand side by side. */
export const wideLayoutMinWidth = 768;

export function createIsWide(): () => boolean {
  const query = window.matchMedia?.(`(min-width: ${wideLayoutMinWidth}px)`);
  const measure = () => (query ? query.matches : window.innerWidth >= wideLayoutMinWidth);
  const [wide, setWide] = createSignal(measure());
  const update = () => setWide(measure());
  window.addEventListener('resize', update);
  query?.addEventListener?.('change', update);
  onCleanup(() => {
    window.removeEventListener('resize', update);
    query?.removeEventListener?.('change', update);
  });
  return wide;
}
