import { coinsOnTop } from '../../sheet/equipment/coinsOnTop';
import type { EquipmentSettings } from '../../sheet/equipment/equipmentBlock';
import type { ItemFilter } from '../../sheet/equipment/types';
import { LootTableBlock } from './loot/LootTable';

const tiers = [1, 2, 3, 4] as const;

const byTier = (title: string, kind: string, tier: number): ItemFilter => ({
  title,
  suffix: ` T${tier}`,
  filter: (item) => item.kind === kind && item.info?.tier === tier,
});

// Each tier lists its physical primary weapons, then its magic ones.
export const daggerheartItemFilters: readonly ItemFilter[] = [
  ...tiers.flatMap((tier): ItemFilter[] =>
    (['physical', 'magic'] as const).map((damage) => ({
      title: damage === 'physical' ? 'equipment.primaryWeapon' : 'equipment.primaryWeaponMagic',
      suffix: ` T${tier}`,
      filter: (item) =>
        item.kind === 'primary weapon' && item.info?.tier === tier && item.info?.damage_type === damage,
    })),
  ),
  ...tiers.map((tier) => byTier('equipment.secondaryWeapon', 'secondary weapon', tier)),
  ...tiers.map((tier) => byTier('equipment.armorList', 'armor', tier)),
  { title: 'equipment.itemsList', filter: (item) => item.kind === 'item' },
  { title: 'equipment.consumables', filter: (item) => item.kind === 'consumables' },
  { title: 'equipment.recipes', filter: (item) => item.kind === 'recipe' },
  { title: 'equipment.upgrades', filter: (item) => item.kind === 'upgrade' },
];

export const daggerheartEquipment: EquipmentSettings = {
  itemFilters: daggerheartItemFilters,
  upgrades: ['primary weapon', 'secondary weapon', 'armor'],
  lootTableComponent: LootTableBlock,
  top: coinsOnTop,
};
