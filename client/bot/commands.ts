// Every command the sheets send to the dice bot is built here, so that the rules about
// names live in one place. The bot splits a command at blanks, reads a double-quoted
// argument as one word and takes any unquoted word that starts with "--" as an option.
// A name typed by a user (a weapon, a stunt, a homebrew skill) must therefore never be
// able to end its quotes early or pass for an option: quotes are dropped from every
// name, and in the one place where a name goes unquoted (Fallout damage) each word
// that would read as an option loses its leading dashes.

/** An option: its name without the dashes, and its value. */
export interface BotOption {
  readonly name: BotOptionName;
  readonly value: number | string;
}

export type BotOptionName =
  | 'adv'
  | 'dis'
  | 'bonus'
  | 'penalty'
  | 'advDice'
  | 'hopeDice'
  | 'fearDice'
  | 'dc'
  | 'expertise'
  | 'target'
  | 'id';

/** A die label as the roller keeps it. */
export type DieLabel = 'D4' | 'D6' | 'D8' | 'D10' | 'D12' | 'D20' | 'D100';
export const dieLabels: readonly DieLabel[] = ['D4', 'D6', 'D8', 'D10', 'D12', 'D20', 'D100'];

export function isDieLabel(value: unknown): value is DieLabel {
  return typeof value === 'string' && (dieLabels as readonly string[]).includes(value);
}

/** The name with every double quote removed and runs of blanks (line breaks too) made one space. */
export function cleanName(name: string | number): string {
  return String(name).replaceAll('"', '').replace(/\s+/g, ' ').trim();
}

/** A name as one quoted argument. */
export function quoted(name: string | number): string {
  return `"${cleanName(name)}"`;
}

/**
 * A name written without quotes: no word of it may read as an option, so "--" at the
 * start of a word becomes a single dash ("Rifle --target 9" stays one harmless name).
 */
export function unquoted(name: string | number): string {
  return cleanName(name)
    .split(' ')
    .map((word) => word.replace(/^-{2,}/, '-'))
    .join(' ');
}

/** A key of a reference table, sent bare: reduced to one plain word. */
function bareKey(key: string): string {
  const word = unquoted(key).replaceAll(' ', '_');
  return word === '' ? 'empty' : word;
}

function optionValue(option: BotOption): string {
  if (option.name === 'id') return quoted(option.value);
  if (typeof option.value === 'number') return String(Math.trunc(option.value));
  return bareKey(option.value);
}

/**
 * The command followed by its options in the order given; options given as false,
 * null or undefined are left out, so callers can write conditions inline.
 */
export function withOptions(
  command: string,
  options: ReadonlyArray<BotOption | false | null | undefined>,
): string {
  let text = command;
  for (const option of options) {
    if (option) text += ` --${option.name} ${optionValue(option)}`;
  }
  return text;
}

/** "--adv n" or "--dis n" for a signed advantage count; nothing for 0. */
export function advantageOption(adv: number): BotOption | undefined {
  if (adv > 0) return { name: 'adv', value: adv };
  if (adv < 0) return { name: 'dis', value: -adv };
  return undefined;
}

/** "--bonus n" or "--penalty n" for a signed modifier; nothing for 0. */
export function modifierOption(modifier: number): BotOption | undefined {
  if (modifier > 0) return { name: 'bonus', value: modifier };
  if (modifier < 0) return { name: 'penalty', value: -modifier };
  return undefined;
}

// Base commands, as the sheets open them.

export const freeCheck = '/check attr empty';

export const checkAttribute = (key: string) => `/check attr ${bareKey(key)}`;
export const checkSave = (key: string) => `/check save ${bareKey(key)}`;
export const checkSkill = (keyOrName: string) => `/check skill ${quoted(keyOrName)}`;
export const checkAttack = (name: string) => `/check attack ${quoted(name)}`;
export const checkSpellAttack = () => '/check attack spell';
/** Daggerheart's attack row names a trait, unquoted. */
export const checkTraitAttack = (trait: string) => `/check attack ${bareKey(trait)}`;
export const checkInitiative = () => '/check initiative empty';
/** DC20's own initiative and attack values. */
export const checkSelf = (subject: 'initiative' | 'attack') => `/check ${subject} self`;
export const checkLanguage = (name: string) => `/check language ${quoted(name)}`;
export const checkStunt = (title: string) => `/check stunt ${quoted(title)}`;

/** Fallout damage: the weapon's name unquoted, the number of combat dice and the weapon's id. */
export function falloutDamage(weaponName: string, combatDice: number, weaponId: string | number): string {
  const name = unquoted(weaponName);
  return withOptions(`/check damage ${name === '' ? '-' : name}`, [
    { name: 'target', value: combatDice },
    { name: 'id', value: weaponId },
  ]);
}

/** "/roll" with the dice lower-cased and a flat bonus when it is not 0. */
export function rollDice(dice: readonly DieLabel[], bonus = 0): string {
  const parts = ['/roll', ...dice.map((die) => die.toLowerCase())];
  if (bonus !== 0) parts.push(String(Math.trunc(bonus)));
  return parts.join(' ');
}

export const fateRoll = (modifier: number) => `/fateRoll ${Math.trunc(modifier)}`;
export const plotRoll = (count: 1 | 2) => `/plotRoll ${count}`;

/** Re-roll of one die by its label as a result names it ("d8", "D12"); a label that is no die reads d20. */
export function rollOne(label: string): string {
  const die = label.toLowerCase();
  return /^d\d{1,3}$/.test(die) ? `/roll ${die}` : '/roll d20';
}
