import type { EquipmentSettings } from '../../sheet/equipment/equipmentBlock';
import { ItemForm } from './ItemForm';

/** Call of Cthulhu has no item catalogue: its item-adding form takes the catalogue's place. */
export const cthulhu7Equipment: EquipmentSettings = { itemFilters: [], selectingComponent: ItemForm };
