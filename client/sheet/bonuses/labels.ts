import type { LocalizedText } from '../../i18n/localized';

/** A label in the three interface locales. */
export const label = (en: string, ru: string, es: string): LocalizedText => ({ en, ru, es });

// The six ability scores, shared by the D&D editions and Pathfinder 2.
export const abilityLabels = {
  str: label('Strength', 'Сила', 'Fuerza'),
  dex: label('Dexterity', 'Ловкость', 'Destreza'),
  con: label('Constitution', 'Телосложение', 'Constitución'),
  int: label('Intelligence', 'Интеллект', 'Inteligencia'),
  wis: label('Wisdom', 'Мудрость', 'Sabiduría'),
  cha: label('Charisma', 'Харизма', 'Carisma'),
} as const;

export const abilityKeys = Object.keys(abilityLabels) as Array<keyof typeof abilityLabels>;

/** "Strength saving throw" and its translations, for each ability. */
export function savingThrowLabels(suffix: (ability: string) => string): Record<string, LocalizedText> {
  const labels: Record<string, LocalizedText> = {};
  for (const key of abilityKeys) {
    const name = abilityLabels[key];
    labels[suffix(key)] = label(
      `${name.en} saving throw`,
      `Спасбросок: ${name.ru}`,
      `Tirada de salvación de ${(name.es ?? name.en).toLowerCase()}`,
    );
  }
  return labels;
}

/** Attack and damage targets that the formula editors of D&D 2024 and Pathfinder 2 share. */
export const attackLabels = {
  attack: label('Attack', 'Атака', 'Ataque'),
  unarmed_attacks: label('Unarmed attacks', 'Безоружные атаки', 'Ataques sin armas'),
  melee_attacks: label('Melee attacks', 'Рукопашные атаки', 'Ataques cuerpo a cuerpo'),
  thrown_attacks: label('Thrown attacks', 'Метательные атаки', 'Ataques arrojadizos'),
  range_attacks: label('Range attacks', 'Дальнобойные атаки', 'Ataques a distancia'),
  damage: label('Damage', 'Урон', 'Daño'),
  unarmed_damage: label('Unarmed damage', 'Урон без оружия', 'Daño sin armas'),
  melee_damage: label('Melee damage', 'Урон в ближнем бою', 'Daño cuerpo a cuerpo'),
  thrown_damage: label('Thrown damage', 'Урон метательным оружием', 'Daño arrojadizo'),
  range_damage: label('Range damage', 'Урон дальнобойным оружием', 'Daño a distancia'),
} as const;

export const formulaHelp = label(
  "Formula can contain math expressions and some variables. For example, '2', '-1', '2 * level'. There are integrated functions: 'if (condition, true_result, false_result)', 'SUM(a, b, c)', MAX(a, b, c).",
  "Формула может содержать математические выражения и некоторые переменные. Например, '2', '-1', '2 * level'. Есть встроенные функции: 'if (condition, true_result, false_result)', 'SUM(a, b, c)', MAX(a, b, c).",
  "La fórmula puede contener expresiones matemáticas y algunas variables. Por ejemplo, '2', '-1', '2 * level'. Hay funciones integradas: 'if (condition, true_result, false_result)', 'SUM(a, b, c)', MAX(a, b, c).",
);
