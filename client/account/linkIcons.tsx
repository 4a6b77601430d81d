import { Icon } from '../ui/icons';

// Line icons of the community links and the sign-in providers, drawn on the shared icon frame.
export const DonationIcon = () => (
  <Icon>
    <path d="M12 20s-7-4.4-7-10a4 4 0 0 1 7-2.6A4 4 0 0 1 19 10c0 5.6-7 10-7 10z" />
  </Icon>
);
export const PatronageIcon = () => (
  <Icon>
    <path d="M12 3l2.6 5.3 5.9.9-4.3 4.1 1 5.8L12 16.4 6.8 19.1l1-5.8L3.5 9.2l5.9-.9z" />
  </Icon>
);
export const ChatIcon = () => (
  <Icon>
    <path d="M4 5h16v11H9l-5 4z" />
    <path d="M8 10h.01M12 10h.01M16 10h.01" />
  </Icon>
);
export const SocialIcon = () => (
  <Icon>
    <circle cx="6" cy="12" r="2.5" />
    <circle cx="18" cy="6" r="2.5" />
    <circle cx="18" cy="18" r="2.5" />
    <path d="M8.2 10.8l7.6-3.6M8.2 13.2l7.6 3.6" />
  </Icon>
);
export const ChannelIcon = () => (
  <Icon>
    <path d="M20 4L3 11l6 2 2 6 3-4 4 3z" />
  </Icon>
);

/** A provider's mark: its initial in a circle, named by the control that holds it. */
export function ProviderIcon(props: { provider: string }) {
  return (
    <svg
      class={`icon provider-icon provider-${props.provider}`}
      width="24"
      height="24"
      viewBox="0 0 24 24"
      aria-hidden="true"
    >
      <circle cx="12" cy="12" r="10.5" fill="currentColor" />
      <text x="12" y="16.5" text-anchor="middle" font-size="13" fill="#fff">
        {props.provider.slice(0, 1).toUpperCase()}
      </text>
    </svg>
  );
}
