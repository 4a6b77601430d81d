import type { EquipmentSettings } from '../../sheet/equipment/equipmentBlock';
import type { ItemFilter } from '../../sheet/equipment/types';

export const dndItemFilters: readonly ItemFilter[] = [
  { title: 'equipment.itemsList', filter: (item) => item.kind === 'item' },
  { title: 'equipment.weaponsList', filter: (item) => item.kind.includes('weapon') },
  {
    title: 'equipment.armorList',
    filter: (item) => item.kind.includes('armor') || item.kind.includes('shield'),
  },
  { title: 'equipment.consumables', filter: (item) => item.kind === 'potion' },
  { title: 'equipment.ammoList', filter: (item) => item.kind === 'ammo' },
  { title: 'equipment.focusList', filter: (item) => item.kind === 'focus' },
  { title: 'equipment.toolsList', filter: (item) => item.kind === 'tools' },
  { title: 'equipment.musicList', filter: (item) => item.kind === 'music' },
];

/** The equipment tab of either edition; only D&D 2024 upgrades items. */
export function dndEquipment(provider: string): EquipmentSettings {
  return {
    itemFilters: dndItemFilters,
    withWeight: true,
    withPrice: true,
    upgrades: provider === 'dnd2024' ? ['weapon', 'armor', 'shield', 'item'] : [],
  };
}
