import type { ItemFilter } from '../sheet/equipment/types';
import { daggerheartItemFilters } from './daggerheart/equipment';
import { dc20ItemFilters } from './dc20/equipment';
import { dndItemFilters } from './dnd/equipment';
import { cosmereCampaignItemFilters } from './other/cosmere/equipment';
import { pathfinder2ItemFilters } from './pathfinder2/equipment';

export interface CampaignEquipmentSettings {
  itemFilters: readonly ItemFilter[];
  withWeight: boolean;
  withPrice: boolean;
}

const settings: Readonly<Record<string, CampaignEquipmentSettings>> = {
  dnd5: { itemFilters: dndItemFilters, withWeight: true, withPrice: true },
  dnd2024: { itemFilters: dndItemFilters, withWeight: true, withPrice: true },
  daggerheart: { itemFilters: daggerheartItemFilters, withWeight: false, withPrice: false },
  dc20: { itemFilters: dc20ItemFilters, withWeight: false, withPrice: false },
  pathfinder2: { itemFilters: pathfinder2ItemFilters, withWeight: true, withPrice: true },
  cosmere: { itemFilters: cosmereCampaignItemFilters, withWeight: false, withPrice: false },
};

/** The Campaign page's item panel settings by the campaign's system; none for systems without shared items. */
export function campaignEquipment(provider: string): CampaignEquipmentSettings | undefined {
  return Object.hasOwn(settings, provider) ? settings[provider] : undefined;
}
