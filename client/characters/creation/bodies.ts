import type { AncestryFeats } from '../../systems/dc20/ancestries/picker';
import type { Pathfinder2Class } from '../../systems/pathfinder2/reference';
import { withoutUnset } from './form';

// Each form keeps a record whose unset members are absent (undefined); these turn the
// records whose body is not simply the record itself into the `character` member sent.

export interface DaggerheartForm {
  name: string;
  heritage?: string;
  heritage_name: string;
  main_feature?: string;
  secondary_feature?: string;
  community?: string;
  main_class?: string;
  subclass?: string;
  skip_guide: boolean;
}

/** A mixed ancestry is sent as its name and its two features, a plain one as its key. */
export function daggerheartBody(form: DaggerheartForm, mixedAncestry: boolean): Record<string, unknown> {
  const { heritage, heritage_name, main_feature, secondary_feature, ...rest } = form;
  if (mixedAncestry) {
    // A feature still unchosen goes as null: the list keeps its two places.
    return withoutUnset({
      ...rest,
      heritage_name,
      heritage_features: [main_feature ?? null, secondary_feature ?? null],
    });
  }
  return withoutUnset({ ...rest, heritage });
}

export interface Dc20Form {
  name: string;
  main_class?: string;
  ancestry_feats: AncestryFeats;
  skip_guide: boolean;
  /** Present once the ancestry picker has reported a change. */
  ancestry_points?: number;
}

export function dc20Body(form: Dc20Form): Record<string, unknown> {
  return withoutUnset({
    name: form.name,
    main_class: form.main_class,
    ancestry_feats: form.ancestry_feats,
    ancestryPoints: 5,
    skip_guide: form.skip_guide,
    ancestry_points: form.ancestry_points,
  });
}

/** Choosing a chosen culture drops it; a third one is ignored. */
export function toggleCulture(cultures: readonly string[], key: string): string[] {
  if (cultures.includes(key)) return cultures.filter((culture) => culture !== key);
  return cultures.length >= 2 ? [...cultures] : [...cultures, key];
}

/**
 * The main abilities a Pathfinder 2 class (and its chosen subclass) offers: the subclass's
 * options and the class's, listed in the order of the ability table.
 */
export function pathfinder2MainAbilities(
  mainClass: Pathfinder2Class | undefined,
  subclass: string | undefined,
  abilityOrder: readonly string[],
): string[] {
  if (!mainClass) return [];
  const own =
    subclass !== undefined && mainClass.subclasses && Object.hasOwn(mainClass.subclasses, subclass)
      ? (mainClass.subclasses[subclass]?.main_ability_options ?? [])
      : [];
  const offered = new Set<string>([...own, ...mainClass.main_ability_options]);
  return abilityOrder.filter((ability) => offered.has(ability));
}
