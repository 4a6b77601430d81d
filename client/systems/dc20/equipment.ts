import type { EquipmentSettings } from '../../sheet/equipment/equipmentBlock';
import type { ItemFilter } from '../../sheet/equipment/types';

const containing = (title: string, word: string): ItemFilter => ({
  title,
  filter: (item) => item.kind.includes(word),
});

export const dc20ItemFilters: readonly ItemFilter[] = [
  containing('equipment.weaponsList', 'weapon'),
  containing('equipment.armorList', 'armor'),
  containing('equipment.shieldList', 'shield'),
  containing('equipment.focusList', 'focus'),
];

export const dc20Equipment: EquipmentSettings = { itemFilters: dc20ItemFilters };
