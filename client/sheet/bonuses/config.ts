import type { LocalizedText } from '../../i18n/localized';

/** Target key → label. */
export type TargetLabels = Readonly<Record<string, LocalizedText>>;

/** The list-of-modifiers editor: each row a target with a number or a named variable. */
export interface ModifierBonusConfig {
  readonly form: 'modifiers';
  readonly mapping: TargetLabels;
  /** Variable key → name. */
  readonly dynamicItems: Readonly<Record<string, { readonly name: LocalizedText }>>;
  /** The one target that takes only a fixed number. */
  readonly proficiencyName: string;
  /** Targets that the service keeps in a nested group: target → [group, key inside it]. */
  readonly groups: Readonly<Record<string, readonly [string, string]>>;
  /** Name a variable by its target label where one exists (Daggerheart, DC20). */
  readonly sourceLabelFromTargets?: boolean;
}

/** The formula editor: each target with "add" or "set" and a formula text. */
export interface FormulaBonusConfig {
  readonly form: 'formula';
  readonly mapping: TargetLabels;
  readonly noVariables: readonly string[];
  /** Targets that allow only "add"; `true` for all of them. */
  readonly onlyAdd: readonly string[] | true;
  readonly variablesList: readonly string[];
  /** The help shown above the form. */
  readonly warning: LocalizedText;
}

export type BonusConfig = ModifierBonusConfig | FormulaBonusConfig;

/** Groups keyed by the ability under a group name: `str` → abilities.str, `strSave` → saves.str. */
export function abilityGroups(
  abilities: readonly string[],
  saveSuffix = 'Save',
): Record<string, readonly [string, string]> {
  const groups: Record<string, readonly [string, string]> = {};
  for (const ability of abilities) {
    groups[ability] = ['abilities', ability];
    groups[`${ability}${saveSuffix}`] = ['saves', ability];
  }
  return groups;
}
