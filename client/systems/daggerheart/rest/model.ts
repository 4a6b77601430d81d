import { fillPlaceholders } from '../../../i18n/localized';
import { isObject, numberOf, objectsOf, textOf } from '../../../sheet/record';
import type { RestTexts } from './texts';

export const restKinds = ['short', 'long', 'session'] as const;
export type RestKind = (typeof restKinds)[number];

export const moveKeys = [
  'clear_health',
  'clear_stress',
  'clear_armor_slots',
  'gain_hope',
  'gain_double_hope',
  'project',
] as const;
export type MoveKey = (typeof moveKeys)[number];

export const isRestKind = (value: string | null): value is RestKind =>
  (restKinds as readonly (string | null)[]).includes(value);
export const isMoveKey = (value: string | null): value is MoveKey =>
  (moveKeys as readonly (string | null)[]).includes(value);

/** The downtime moves a rest offers: a session rest has none, only a long one works on projects. */
export function movesOf(kind: RestKind | null): MoveKey[] {
  if (kind === 'short') return moveKeys.filter((move) => move !== 'project');
  if (kind === 'long') return [...moveKeys];
  return [];
}

/** The option text of a move; short rests recover a rolled amount that grows with the tier. */
export function moveLabel(texts: RestTexts, kind: RestKind, move: MoveKey, tier: number): string {
  const short = kind === 'short';
  switch (move) {
    case 'clear_health':
      return short ? fillPlaceholders(texts.shortClearHealth, { tier }) : texts.longClearHealth;
    case 'clear_stress':
      return short ? fillPlaceholders(texts.shortClearStress, { tier }) : texts.longClearStress;
    case 'clear_armor_slots':
      return short ? fillPlaceholders(texts.shortClearArmorSlots, { tier }) : texts.longClearArmorSlots;
    case 'gain_hope':
      return texts.gainHope;
    case 'gain_double_hope':
      return texts.gainDoubleHope;
    case 'project':
      return texts.workOnProject;
  }
}

export interface RestChoices {
  kind: RestKind | null;
  moves: readonly [MoveKey | null, MoveKey | null];
  autoRolls: boolean;
  projectId: string | number | null;
  projectRolls: boolean;
  /** The entered number, as typed: the difficulty with project rolls, else the progress made. */
  projectValue: string;
}

export interface RestBody {
  value: RestKind | null;
  options: Record<MoveKey, number>;
  make_rolls: boolean;
  project: { id: string | number | null; manual_roll: number | null; dc: number | null };
}

/** An empty field is sent as null, never as NaN (which JSON would turn into null silently). */
export function wholeNumber(text: string): number | null {
  const value = Number.parseInt(text, 10);
  return Number.isNaN(value) ? null : value;
}

export function restBody(choices: RestChoices): RestBody {
  const offered = movesOf(choices.kind);
  const options = Object.fromEntries(moveKeys.map((move) => [move, 0])) as Record<MoveKey, number>;
  for (const move of choices.moves) {
    if (move !== null && offered.includes(move)) options[move] += 1;
  }
  const projectId = options.project > 0 ? choices.projectId : null;
  const entered = projectId === null ? null : wholeNumber(choices.projectValue);
  return {
    value: choices.kind,
    options,
    // A session rest rolls nothing, whatever the box said before the kind changed.
    make_rolls: offered.length > 0 && choices.autoRolls,
    project: {
      id: projectId,
      manual_roll: choices.projectRolls ? null : entered,
      dc: choices.projectRolls ? entered : null,
    },
  };
}

export type Duality = 'crit' | 'hope' | 'fear';

export function dualityOf(hope: number, fear: number): Duality {
  if (hope === fear) return 'crit';
  return hope > fear ? 'hope' : 'fear';
}

const recoveryTexts: Partial<Record<string, keyof RestTexts>> = {
  clear_health: 'healthRoll',
  clear_stress: 'stressRoll',
  clear_armor_slots: 'armorRoll',
};

/** One message per roll the service made, in its order; the project total joins the project entry. */
export function restMessages(rolls: unknown, texts: RestTexts): string[] {
  if (!isObject(rolls)) return [];
  const messages: string[] = [];
  for (const [key, entry] of Object.entries(rolls)) {
    const recovery = recoveryTexts[key];
    if (recovery !== undefined && isObject(entry)) {
      messages.push(
        fillPlaceholders(texts[recovery], { roll: shown(entry.roll), result: shown(entry.total) }),
      );
    } else if (key === 'project' && Array.isArray(entry)) {
      const progress = fillPlaceholders(texts.projectRoll, { result: shown(rolls.project_total) });
      const each = objectsOf(entry).map((roll) =>
        fillPlaceholders(texts.dualityRoll, {
          total: shown(roll.total),
          duality: texts[dualityOf(numberOf(roll.hope), numberOf(roll.fear))],
        }),
      );
      messages.push(each.length > 0 ? `${progress}, ${each.join(', ')}` : progress);
    }
  }
  return messages;
}

const shown = (value: unknown) => (typeof value === 'number' ? String(value) : textOf(value));

export interface Project {
  id: string | number;
  title: string;
  description: string;
  markdownDescription: string;
  complexity: number;
  progress: number;
}

export function projectOf(value: unknown): Project | undefined {
  if (!isObject(value) || (typeof value.id !== 'number' && typeof value.id !== 'string')) return undefined;
  return {
    id: value.id,
    title: textOf(value.title),
    description: textOf(value.description),
    markdownDescription: textOf(value.markdown_description),
    complexity: numberOf(value.complexity),
    progress: numberOf(value.progress),
  };
}

export const projectsOf = (value: unknown): Project[] =>
  (Array.isArray(value) ? value : []).map(projectOf).filter((project) => project !== undefined);

export const isCompleted = (project: Project) => project.progress >= project.complexity;

export const projectHeading = (project: Project, texts: RestTexts) =>
  isCompleted(project) ? `${project.title}${texts.completed}` : project.title;
