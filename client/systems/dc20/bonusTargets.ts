import { abilityGroups, type ModifierBonusConfig } from '../../sheet/bonuses/config';
import { label } from '../../sheet/bonuses/labels';

const attributes = {
  mig: label('Might', 'Мощь', 'Poderío'),
  agi: label('Agility', 'Ловкость', 'Agilidad'),
  int: label('Intelligence', 'Интеллект', 'Inteligencia'),
  cha: label('Charisma', 'Харизма', 'Carisma'),
};

/** DC20: fixed numbers or the level; attributes and their saves nest under their groups. */
export const dc20BonusConfig: ModifierBonusConfig = {
  form: 'modifiers',
  mapping: {
    ...attributes,
    ...Object.fromEntries(
      Object.entries(attributes).map(([key, name]) => [
        `${key}Save`,
        label(
          `${name.en} save`,
          `Спасбросок: ${name.ru}`,
          `Salvación de ${(name.es ?? name.en).toLowerCase()}`,
        ),
      ]),
    ),
    physical_save: label('Physical save', 'Физический спасбросок', 'Salvación física'),
    mental_save: label('Mental save', 'Ментальный спасбросок', 'Salvación mental'),
    combat_mastery: label('Combat Mastery', 'Боевое мастерство', 'Maestría de combate'),
    initiative: label('Initiative', 'Инициатива', 'Iniciativa'),
    ad: label('Area Defense', 'Защита от области', 'Defensa de área'),
    pd: label('Precision Defense', 'Защита от точности', 'Defensa de precisión'),
    attack: label('Attack', 'Атака', 'Ataque'),
    hp: label('Health Points', 'Очки здоровья', 'Puntos de salud'),
    sp: label('Stamina Points', 'Очки выносливости', 'Puntos de aguante'),
    mp: label('Mana Points', 'Очки маны', 'Puntos de maná'),
    speed: label('Speed', 'Скорость', 'Velocidad'),
  },
  dynamicItems: { level: { name: label('Level', 'Уровень', 'Nivel') } },
  proficiencyName: 'combat_mastery',
  groups: abilityGroups(Object.keys(attributes)),
  sourceLabelFromTargets: true,
};
