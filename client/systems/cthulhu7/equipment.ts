import type { EquipmentSettings } from '../../sheet/equipment/equipmentBlock';

/**
 * Call of Cthulhu has no item catalogue: its own item-adding form takes the catalogue's place
 * through `selectingComponent` once the system provides it.
 */
export const cthulhu7Equipment: EquipmentSettings = { itemFilters: [] };
