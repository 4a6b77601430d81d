import { Icon } from '../../ui/icons';
import type { ItemState } from './types';

// One glyph per state; the same glyph marks the button that moves an item there.
const paths: Readonly<Record<ItemState, string>> = {
  hands:
    'M8 13V5.5a1.5 1.5 0 013 0V11M11 10V4.5a1.5 1.5 0 013 0V11M14 10.5V6a1.5 1.5 0 013 0v8a6 6 0 01-6 6h-1a6 6 0 01-5-2.7L3.5 14a1.5 1.5 0 012.5-1.6L8 15',
  equipment: 'M12 3l7 3v5c0 4.5-3 8-7 10-4-2-7-5.5-7-10V6l7-3z',
  backpack: 'M7 8a5 5 0 0110 0v11a2 2 0 01-2 2H9a2 2 0 01-2-2V8zM9 3.5h6M9 14h6v4H9z',
  storage: 'M3 7l9-4 9 4v13H3V7zM7 20v-8h10v8M7 16h10',
  hidden:
    'M3 3l18 18M10.6 6.1A9.7 9.7 0 0112 6c5 0 9 6 9 6a17 17 0 01-2.6 3.2M6.3 7.6C4.1 9.1 3 12 3 12s4 6 9 6a8.6 8.6 0 004-1',
  shared:
    'M8 11a3 3 0 100-6 3 3 0 000 6zM16 11a3 3 0 100-6 3 3 0 000 6zM2.5 20a5.5 5.5 0 0111 0M10.5 20a5.5 5.5 0 0111 0',
};

export function StateIcon(props: { state: ItemState }) {
  return (
    <Icon>
      <path d={paths[props.state]} />
    </Icon>
  );
}

export const MenuIcon = () => (
  <Icon>
    <path d="M12 6h.01M12 12h.01M12 18h.01" />
  </Icon>
);
export const ConsumeIcon = () => (
  <Icon>
    <path d="M9 3h6M10 3v5L5.5 17A2.5 2.5 0 007.7 21h8.6a2.5 2.5 0 002.2-4L14 8V3M7.5 14h9" />
  </Icon>
);
export const BonusIcon = () => (
  <Icon>
    <path d="M12 3l2.7 5.6 6.1.9-4.4 4.3 1 6.1L12 17l-5.4 2.9 1-6.1-4.4-4.3 6.1-.9L12 3z" />
  </Icon>
);
export const UpgradeIcon = () => (
  <Icon>
    <path d="M12 20V5M6 11l6-6 6 6M5 20h14" />
  </Icon>
);
export const SendIcon = () => (
  <Icon>
    <path d="M21 3L10 14M21 3l-7 18-4-7-7-4 18-7z" />
  </Icon>
);
export const PlusIcon = () => (
  <Icon>
    <path d="M12 5v14M5 12h14" />
  </Icon>
);
export const InfoIcon = () => (
  <Icon>
    <path d="M12 21a9 9 0 100-18 9 9 0 000 18zM12 11v6M12 7.5h.01" />
  </Icon>
);
