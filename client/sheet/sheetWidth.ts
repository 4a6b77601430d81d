import { createSignal, onCleanup } from 'solid-js';

/** From this window width a sheet shows one pane at a time with arrows. */
export const onePaneMinWidth = 1152;
/** From this window width both panes stand side by side. */
export const twoPanesMinWidth = 1408;

export type SheetWidth = 'narrow' | 'onePane' | 'twoPanes';

export function sheetWidthOf(width: number): SheetWidth {
  if (width >= twoPanesMinWidth) return 'twoPanes';
  if (width >= onePaneMinWidth) return 'onePane';
  return 'narrow';
}

export function createSheetWidth(): () => SheetWidth {
  const [width, setWidth] = createSignal(sheetWidthOf(window.innerWidth));
  const update = () => setWidth(sheetWidthOf(window.innerWidth));
  window.addEventListener('resize', update);
  onCleanup(() => window.removeEventListener('resize', update));
  return width;
}
