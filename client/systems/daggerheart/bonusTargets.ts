import type { FormulaBonusConfig, ModifierBonusConfig } from '../../sheet/bonuses/config';
import { label } from '../../sheet/bonuses/labels';
import { daggerheartReference } from './reference';

const traitKeys = ['str', 'agi', 'fin', 'ins', 'pre', 'know'] as const;

// Trait labels come from the reference table, so a reader of the alternative Russian naming sees its words.
const traitLabels = Object.fromEntries(
  traitKeys.map((key) => [key, daggerheartReference.traits[key]?.name ?? label(key, key, key)]),
);

/** Daggerheart: fixed numbers or proficiency, level and tier; traits and thresholds nest under their groups. */
export const daggerheartBonusConfig: ModifierBonusConfig = {
  form: 'modifiers',
  mapping: {
    ...traitLabels,
    health: label('Health', 'Здоровье', 'Salud'),
    stress: label('Stress', 'Стресс', 'Estrés'),
    hope: label('Hope', 'Надежда', 'Esperanza'),
    evasion: label('Evasion', 'Уклонение', 'Evasión'),
    armor_score: label('Armor score', 'Показатель брони', 'Puntuación de armadura'),
    major: label('Major threshold', 'Порог серьёзного урона', 'Umbral mayor'),
    severe: label('Severe threshold', 'Порог тяжёлого урона', 'Umbral grave'),
    attack: label('Attacks', 'Атаки', 'Ataques'),
    proficiency: label('Proficiency', 'Мастерство', 'Competencia'),
  },
  dynamicItems: {
    proficiency: { name: label('Proficiency', 'Мастерство', 'Competencia') },
    level: { name: label('Level', 'Уровень', 'Nivel') },
    tier: { name: label('Tier', 'Ранг', 'Rango') },
  },
  proficiencyName: 'proficiency',
  groups: {
    ...Object.fromEntries(traitKeys.map((key) => [key, ['traits', key] as const])),
    major: ['thresholds', 'major'],
    severe: ['thresholds', 'severe'],
  },
  sourceLabelFromTargets: true,
};

/** The companion's bonuses: a formula per target, only added. */
export const daggerheartCompanionBonusConfig: FormulaBonusConfig = {
  form: 'formula',
  mapping: {
    stress_max: label('Stress', 'Стресс', 'Estrés'),
    evasion: label('Evasion', 'Уклонение', 'Evasión'),
    damage_bonus: label('Damage', 'Урон', 'Daño'),
  },
  noVariables: [],
  onlyAdd: true,
  variablesList: ['level'],
  warning: label(
    "Formula can contain math expressions and some variables. For example, '2', '-1', '2 * level'.",
    "Формула может содержать математические выражения и некоторые переменные. Например, '2', '-1', '2 * level'.",
    "La fórmula puede contener expresiones matemáticas y algunas variables. Por ejemplo, '2', '-1', '2 * level'.",
  ),
};
