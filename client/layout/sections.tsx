import { type Component, type JSX, lazy } from 'solid-js';
import type { DictionaryKey } from '../i18n/dictionary';
import { BotIcon, CampaignsIcon, CharactersIcon, SettingsIcon } from '../ui/icons';

export type SectionKey = 'characters' | 'campaigns' | 'bot' | 'settings';

export interface Section {
  key: SectionKey;
  title: DictionaryKey;
  icon: () => JSX.Element;
  /** The section's screen; until one is given the section shows only its title. */
  content?: Component;
}

export const sections: readonly Section[] = [
  {
    key: 'characters',
    title: 'charactersPage.title',
    icon: CharactersIcon,
    content: lazy(() => import('../characters/CharactersSection')),
  },
  {
    key: 'campaigns',
    title: 'pages.campaignsPage.title',
    icon: CampaignsIcon,
    content: lazy(() => import('../campaigns/CampaignsSection')),
  },
  {
    key: 'bot',
    title: 'pages.botPage.title',
    icon: BotIcon,
    content: lazy(() => import('../account/BotPage')),
  },
  {
    key: 'settings',
    title: 'pages.settingsPage.title',
    icon: SettingsIcon,
    content: lazy(() => import('../account/SettingsMenu')),
  },
];
