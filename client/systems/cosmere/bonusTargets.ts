import type { FormulaBonusConfig } from '../../sheet/bonuses/config';
import { label } from '../../sheet/bonuses/labels';

const attributes = {
  str: label('Strength', 'Сила', 'Fuerza'),
  spd: label('Speed', 'Скорость', 'Velocidad'),
  int: label('Intellect', 'Интеллект', 'Intelecto'),
  wil: label('Willpower', 'Сила воли', 'Voluntad'),
  awa: label('Awareness', 'Осознанность', 'Percepción'),
  pre: label('Presence', 'Присутствие', 'Presencia'),
};

/** Cosmere: a formula per target, every one only added. */
export const cosmereBonusConfig: FormulaBonusConfig = {
  form: 'formula',
  mapping: {
    ...attributes,
    'defense.physical': label('Physical defense', 'Физическая защита', 'Defensa física'),
    'defense.cognitive': label('Cognitive defense', 'Когнитивная защита', 'Defensa cognitiva'),
    'defense.spiritual': label('Spiritual defense', 'Духовная защита', 'Defensa espiritual'),
    deflect: label('Deflect', 'Отражение', 'Desvío'),
    health_max: label('Health', 'Здоровье', 'Salud'),
    focus_max: label('Focus', 'Фокус', 'Concentración'),
    investiture_max: label('Investiture', 'Вложение', 'Investidura'),
    movement: label('Movement', 'Перемещение', 'Movimiento'),
    attack: label('Attack', 'Атака', 'Ataque'),
    melee_attacks: label('Melee attacks', 'Рукопашные атаки', 'Ataques cuerpo a cuerpo'),
    range_attacks: label('Range attacks', 'Дальнобойные атаки', 'Ataques a distancia'),
    damage: label('Damage', 'Урон', 'Daño'),
    melee_damage: label('Melee damage', 'Урон в ближнем бою', 'Daño cuerpo a cuerpo'),
    range_damage: label('Range damage', 'Урон дальнобойным оружием', 'Daño a distancia'),
  },
  noVariables: Object.keys(attributes),
  onlyAdd: true,
  variablesList: [...Object.keys(attributes), 'level', 'tier'],
  warning: label(
    "Formula can contain math expressions and some variables. For example, '2', '-1', '2 * level'. There are integrated functions: 'if (condition, true_result, false_result)', 'SUM(a, b, c)', MAX(a, b, c)",
    "Формула может содержать математические выражения и некоторые переменные. Например, '2', '-1', '2 * level'. Есть встроенные функции: 'if (condition, true_result, false_result)', 'SUM(a, b, c)', MAX(a, b, c)",
    "La fórmula puede contener expresiones matemáticas y algunas variables. Por ejemplo, '2', '-1', '2 * level'. Hay funciones integradas: 'if (condition, true_result, false_result)', 'SUM(a, b, c)', MAX(a, b, c)",
  ),
};
