import { Icon } from '../icons';

// Icons of the lists in the navigation panel; like the shared ones they hide from assistive
// technology, since the control holding one carries the name.

export const DotsIcon = () => (
  <svg class="icon" width="24" height="24" viewBox="0 0 24 24" fill="currentColor" aria-hidden="true">
    <circle cx="12" cy="5" r="1.8" />
    <circle cx="12" cy="12" r="1.8" />
    <circle cx="12" cy="19" r="1.8" />
  </svg>
);

export const PlusIcon = () => (
  <Icon size={28} strokeWidth={2}>
    <path d="M12 5v14M5 12h14" />
  </Icon>
);
