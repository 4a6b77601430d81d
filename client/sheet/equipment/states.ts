import type { EquipmentTextKey } from './texts';
import type { EquipmentOwner, ItemState } from './types';

export const characterStates: readonly ItemState[] = ['hands', 'equipment', 'backpack', 'storage'];

/** The states a panel lists: a character's four, or a campaign's (its hidden storage only for its owner). */
export function panelStates(owner: EquipmentOwner, forCampaign: boolean | undefined): readonly ItemState[] {
  if (!forCampaign) return characterStates;
  return owner.own === true ? ['hidden', 'shared'] : ['shared'];
}

export function stateTitleKey(state: ItemState): EquipmentTextKey {
  return state;
}

export function stateHintKey(state: ItemState): EquipmentTextKey {
  return `${state}Hint`;
}
