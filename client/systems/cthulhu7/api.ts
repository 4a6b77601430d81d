import { jsonRequestOptions, serviceRequest } from '../../core/api';

export interface LoadedItem {
  name: string;
  kind: 'item' | 'weapon';
  info?: { skill: string; damage: string; with_damage_bonus: boolean; distance: string; attacks: string };
}

export const loadItem = (token: string | null | undefined, id: string | number, item: LoadedItem) =>
  serviceRequest(
    `/frontend/cthulhu7/characters/${encodeURIComponent(String(id))}/items/load.json`,
    jsonRequestOptions('POST', token, { item }),
  );
