// Icons of the characters screens; like the shared ones they hide from assistive technology,
// since the control holding one carries the name.

export const DotsIcon = () => (
  <svg class="icon" width="24" height="24" viewBox="0 0 24 24" fill="currentColor" aria-hidden="true">
    <circle cx="12" cy="5" r="1.8" />
    <circle cx="12" cy="12" r="1.8" />
    <circle cx="12" cy="19" r="1.8" />
  </svg>
);

export const PlusIcon = () => (
  <svg
    class="icon"
    width="28"
    height="28"
    viewBox="0 0 24 24"
    fill="none"
    stroke="currentColor"
    stroke-width="2"
    stroke-linecap="round"
    aria-hidden="true"
  >
    <path d="M12 5v14M5 12h14" />
  </svg>
);

/** Stands in for a character without a picture of its own. */
export const DefaultAvatar = () => (
  <svg class="character-avatar default-avatar" viewBox="0 0 48 48" aria-hidden="true">
    <rect width="48" height="48" rx="24" fill="var(--line)" />
    <circle cx="24" cy="19" r="8" fill="var(--surface)" />
    <path d="M9 41c2.5-8 8.3-12 15-12s12.5 4 15 12" fill="var(--surface)" />
  </svg>
);
