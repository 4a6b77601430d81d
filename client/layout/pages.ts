import { type Component, lazy } from 'solid-js';
import type { PageParams } from '../core/session';

export interface PageProps {
  params: PageParams;
  /** Given on narrow windows, where the page stands alone and needs a way back. */
  onBack?: () => void;
}

/** Keys a screen may open with `navigate`. */
export type PageKey =
  | 'character'
  | 'characterView'
  | 'passwords'
  | 'notifications'
  | 'feedback'
  | 'profile'
  | 'profileDeleting'
  | 'campaign'
  | 'campaignJoin';

/**
 * The screen behind each page key. Every screen is its own chunk, loaded when first opened;
 * a key with no screen here shows an empty page area.
 */
export const pageTable: Partial<Record<PageKey, Component<PageProps>>> = {
  character: lazy(() => import('../sheet/SheetHost')),
  characterView: lazy(() => import('../characters/CharacterPdfPage')),
  profile: lazy(() => import('../account/ProfilePage')),
  profileDeleting: lazy(() => import('../account/ProfileDeletingPage')),
  passwords: lazy(() => import('../account/PasswordPage')),
  notifications: lazy(() => import('../account/NotificationsPage')),
  feedback: lazy(() => import('../account/FeedbackPage')),
  campaign: lazy(() => import('../campaigns/CampaignPage')),
  campaignJoin: lazy(() => import('../campaigns/CampaignJoinPage')),
};

export function pageFor(key: string | null): Component<PageProps> | undefined {
  return key === null ? undefined : pageTable[key as PageKey];
}
