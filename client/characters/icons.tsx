/** Stands in for a character without a picture of its own; hidden from assistive technology. */
export const DefaultAvatar = () => (
  <svg class="character-avatar default-avatar" viewBox="0 0 48 48" aria-hidden="true">
    <rect width="48" height="48" rx="24" fill="var(--line)" />
    <circle cx="24" cy="19" r="8" fill="var(--surface)" />
    <path d="M9 41c2.5-8 8.3-12 15-12s12.5 4 15 12" fill="var(--surface)" />
  </svg>
);
