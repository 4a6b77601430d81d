import type { Component } from 'solid-js';
import type { LocalizedText } from '../../i18n/localized';

/** A state key of an item: where its copies lie. */
export type ItemState = 'hands' | 'equipment' | 'backpack' | 'storage' | 'hidden' | 'shared';

export type ItemStates = Readonly<Record<string, number>>;

/** An item of a character or a campaign, as the items list returns it. */
export interface ItemRecord {
  readonly id: number | string;
  readonly item_id: number | string;
  readonly name: string;
  readonly kind: string;
  readonly states: ItemStates;
  readonly notes?: string | null;
  readonly custom?: boolean;
  readonly has_description?: boolean;
  readonly bonuses?: ReadonlyArray<{ readonly id: number | string }>;
  readonly info?: Readonly<Record<string, unknown>>;
  readonly data?: { readonly weight?: number; readonly price?: number };
  readonly state?: string;
}

/** An entry of the system's item catalogue. */
export interface CatalogueItem {
  readonly id: number | string;
  readonly name: string;
  readonly original_name?: string | null;
  readonly kind: string;
  readonly homebrew?: boolean;
  readonly has_description?: boolean;
  readonly data?: { readonly weight?: number; readonly price?: number };
  readonly info?: Readonly<Record<string, unknown>>;
}

/** One group of the catalogue view. */
export interface ItemFilter {
  /** A localized text, or a dictionary key (read literally when the dictionary lacks it). */
  readonly title: LocalizedText | string;
  /** Written after the title, e.g. a tier tag " T1". */
  readonly suffix?: string;
  readonly filter: (item: CatalogueItem) => boolean;
}

/** Whose items the panel shows: a character, or a campaign (which has `own`). */
export interface EquipmentOwner {
  readonly id: number | string;
  readonly provider: string;
  /** Campaigns only: the user runs this campaign and may see its hidden storage. */
  readonly own?: boolean;
  readonly load?: unknown;
}

/** A send target on the Campaign page. */
export interface CampaignCharacter {
  readonly character_id: number | string;
  readonly name: string;
}

/** A campaign a character belongs to. */
export interface CharacterCampaign {
  readonly id: number | string;
  readonly name: string;
}

/** What a system's loot block receives: the owner, and the panel's own way of adding an item. */
export interface LootTableProps {
  character: EquipmentOwner;
  onAddItem: (item: Pick<CatalogueItem, 'id' | 'kind'>) => Promise<void>;
}

/** What a system view that replaces the catalogue receives. */
export interface SelectingProps {
  character: EquipmentOwner;
  onReloadCharacter: () => unknown;
  onReloadItems: () => Promise<void>;
  onBack: () => void;
}

export type LootTableComponent = Component<LootTableProps>;
export type SelectingComponent = Component<SelectingProps>;
