import type { FormulaBonusConfig } from '../../sheet/bonuses/config';
import { abilityKeys, abilityLabels, attackLabels, formulaHelp, label } from '../../sheet/bonuses/labels';

const onlyAbilities = [...abilityKeys];

/** Pathfinder 2: a formula per target. */
export const pathfinder2BonusConfig: FormulaBonusConfig = {
  form: 'formula',
  mapping: {
    ...abilityLabels,
    'saving_throws_value.fortitude': label('Fortitude', 'Стойкость', 'Fortaleza'),
    'saving_throws_value.reflex': label('Reflex', 'Реакция', 'Reflejos'),
    'saving_throws_value.will': label('Will', 'Воля', 'Voluntad'),
    armor_class: label('Armor Class', 'Класс брони', 'Clase de armadura'),
    perception: label('Perception', 'Восприятие', 'Percepción'),
    speed: label('Speed', 'Скорость', 'Velocidad'),
    'speeds.swim': label('Swim speed', 'Скорость плавания', 'Velocidad nadando'),
    'speeds.fly': label('Fly speed', 'Скорость полёта', 'Velocidad volando'),
    'speeds.climb': label('Climb speeds', 'Скорость лазания', 'Velocidad trepando'),
    'speeds.burrow': label('Burrow speed', 'Скорость рытья', 'Velocidad excavando'),
    ...attackLabels,
    'health.max': label('Health', 'Здоровье', 'Salud'),
  },
  noVariables: onlyAbilities,
  onlyAdd: [...onlyAbilities, 'attack', 'damage', 'health.max'],
  variablesList: [...abilityKeys, 'level', 'no_body_armor', 'no_armor'],
  warning: {
    en: `${formulaHelp.en} For secondary speeds, if set 0 - speed will be equal base speed.`,
    ru: `${formulaHelp.ru} Для дополнительных скоростей: если указать 0, скорость будет равна базовой.`,
    es: `${formulaHelp.es} Para las velocidades secundarias, si se indica 0, la velocidad será igual a la base.`,
  },
};
