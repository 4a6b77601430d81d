import { createComponent } from 'solid-js';
import { Coins } from '../coins/Coins';
import type { BlockProps } from '../types';

/** The coins block at the top of a sheet's equipment panel. */
export function coinsOnTop(props: BlockProps<never>) {
  return createComponent(Coins, {
    get character() {
      return props.character;
    },
    get onReplaceCharacter() {
      return props.onReplaceCharacter;
    },
  });
}
