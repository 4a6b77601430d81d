import type { Component, JSX } from 'solid-js';
import type { CharacterRecord } from '../characters/character';
import type { LocalizedText } from '../i18n/localized';

export type { CharacterRecord };

/** A partial record written over the loaded one, member by member (nested objects whole). */
export type MergeIntoCharacter = (partial: Readonly<Record<string, unknown>>) => void;
/** Fetches the character again; resolves to the new record, or nothing when the fetch failed. */
export type ReloadCharacter = () => Promise<CharacterRecord | undefined>;

/** What the Sheet host hands a system's sheet. */
export interface SheetProps {
  character: CharacterRecord;
  onReplaceCharacter: MergeIntoCharacter;
  onReloadCharacter: ReloadCharacter;
}

/** Where a block is shown: the single-column view, or the left or right pane of the wide one. */
export type SheetView = 'mobile' | 'left' | 'right';

/** What every block receives; `dice` is the sheet's set of roll openers. */
export interface BlockProps<Dice = unknown> extends SheetProps {
  dice: Dice;
  view: SheetView;
}

/** A guide step: the help box, and what follows once it is left. */
export interface GuideStep {
  step: number;
  help: LocalizedText;
  /** The last step: "Finish" instead of "Next step". */
  finish?: boolean;
  /** The tab to open once the step is left. */
  nextTab?: string;
}

export interface BlockDefinition<Dice = unknown> {
  /** Error-report key, e.g. "Dnd5Abilities". */
  key: string;
  component: Component<BlockProps<Dice>>;
  /** The guide step this block is about. */
  guide?: GuideStep;
  /** Shown only when this holds (a provider, a layout, a record flag). */
  when?: (character: CharacterRecord, view: SheetView) => boolean;
}

export interface TabDefinition<Dice = unknown> {
  /** A guide step that is about the whole tab (its help box stands at the tab's top). */
  guide?: GuideStep;
  blocks: ReadonlyArray<BlockDefinition<Dice>>;
}

/** A system's sheet, declared: which tabs exist and which blocks stand on each. */
export interface SheetDefinition<Dice = unknown> {
  /** Left-pane tab: "abilities", "traits" or "aspects". */
  mainTab: string;
  /** The tab the right pane opens on. */
  rightTab: string;
  /** The tab list without the main tab, for this character. */
  tabs: (character: CharacterRecord) => string[];
  /** Guide step (decimal) → the tab it is about. */
  markedTabs?: Readonly<Record<string, string>>;
  content: Readonly<Record<string, TabDefinition<Dice>>>;
}

export type TabContent = (tab: string, view: SheetView) => JSX.Element;
