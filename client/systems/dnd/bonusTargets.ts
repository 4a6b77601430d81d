import type { FormulaBonusConfig, ModifierBonusConfig } from '../../sheet/bonuses/config';
import { abilityGroups } from '../../sheet/bonuses/config';
import {
  abilityKeys,
  abilityLabels,
  attackLabels,
  formulaHelp,
  label,
  savingThrowLabels,
} from '../../sheet/bonuses/labels';

const common = {
  armor_class: label('Armor Class', 'Класс брони', 'Clase de armadura'),
  initiative: label('Initiative', 'Инициатива', 'Iniciativa'),
  speed: label('Speed', 'Скорость', 'Velocidad'),
};

/** D&D 5: fixed numbers or the proficiency bonus and level; abilities and saves nest under their groups. */
export const dnd5BonusConfig: ModifierBonusConfig = {
  form: 'modifiers',
  mapping: {
    ...abilityLabels,
    ...savingThrowLabels((ability) => `${ability}Save`),
    ...common,
    attack: attackLabels.attack,
    proficiency_bonus: label('Proficiency bonus', 'Бонус мастерства', 'Bonificador por competencia'),
  },
  dynamicItems: {
    proficiency_bonus: { name: label('Proficiency', 'Мастерство', 'Competencia') },
    level: { name: label('Level', 'Уровень', 'Nivel') },
  },
  proficiencyName: 'proficiency_bonus',
  groups: abilityGroups(abilityKeys),
};

const onlyAbilities = [...abilityKeys];

/** D&D 2024: a formula per target. */
export const dnd2024BonusConfig: FormulaBonusConfig = {
  form: 'formula',
  mapping: {
    ...abilityLabels,
    ...savingThrowLabels((ability) => `save_dc.${ability}`),
    ...common,
    'speeds.swim': label('Swim speed', 'Скорость плавания', 'Velocidad nadando'),
    'speeds.flight': label('Flight speed', 'Скорость полёта', 'Velocidad volando'),
    'speeds.climb': label('Climb speed', 'Скорость лазания', 'Velocidad trepando'),
    ...attackLabels,
    spell_save_dc: label('Spell DC', 'Сложность заклинаний', 'CD de conjuros'),
    spell_attack_bonus: label('Spell attack', 'Атака заклинанием', 'Ataque de conjuro'),
  },
  noVariables: onlyAbilities,
  onlyAdd: [...onlyAbilities, 'attack', 'damage', 'spell_save_dc', 'spell_attack_bonus'],
  variablesList: [...abilityKeys, 'proficiency_bonus', 'level', 'no_body_armor', 'no_armor', 'paladin_level'],
  warning: formulaHelp,
};
