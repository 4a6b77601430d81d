import type { Provider } from '../characters/providers';
import type { CampaignRecord } from './campaign';

export const allFilter = 'allFilter';

/** The order of the campaign list's filter tabs (it differs from the characters list's). */
export const campaignFilterOrder: readonly Provider[] = [
  'dnd5',
  'dnd2024',
  'pathfinder2',
  'daggerheart',
  'dc20',
  'fallout',
  'cosmere',
  'fate',
];

/** "All", then each system that one of the listed campaigns plays, in the fixed order. */
export function campaignFilterKeys(campaigns: readonly CampaignRecord[]): string[] {
  const present = new Set<string>(campaigns.map((campaign) => campaign.provider));
  return [allFilter, ...campaignFilterOrder.filter((provider) => present.has(provider))];
}

/** The systems a new campaign can play, in the order the form offers them. */
export const newCampaignProviders: readonly Provider[] = [
  'dnd5',
  'dnd2024',
  'daggerheart',
  'pathfinder2',
  'fate',
  'fallout',
  'cosmere',
  'dc20',
];

/** Systems whose characters have a sheet PDF to show. */
export const pdfProviders: readonly Provider[] = ['daggerheart', 'dnd5', 'dnd2024', 'pathfinder2'];
