import { useLocalization } from '../../i18n/Localization';
import { type ComponentTexts, localized } from '../../i18n/localized';

type Key =
  | 'attributes'
  | 'attributePoints'
  | 'spendAllAbility'
  | 'skills'
  | 'skillPoints'
  | 'tagSkills'
  | 'skill'
  | 'tag'
  | 'maxRankWarning'
  | 'tooManyPerSkill'
  | 'tooManyAtFirst'
  | 'spendAllSkill'
  | 'levelUp'
  | 'level'
  | 'perks'
  | 'availablePerks'
  | 'selectedPerks'
  | 'onlyAvailable'
  | 'selectNewPerk'
  | 'selectAdditionalPerk'
  | 'requirements'
  | 'save';

const texts: ComponentTexts<Key> = {
  en: {
    attributes: 'Attributes',
    attributePoints: 'You have attribute points for distribution',
    spendAllAbility: 'Please spend all ability points',
    skills: 'Skills',
    skillPoints: 'Skill points',
    tagSkills: 'Tag skills',
    skill: 'Skill',
    tag: 'Tag',
    maxRankWarning:
      'The maximum rank at level 1 is 3, at the others it is 6, learning a skill gives +2 to the rank.',
    tooManyPerSkill: 'Too many skill points spent per skill',
    tooManyAtFirst: 'Too many skill points spent per skill at 1 level',
    spendAllSkill: 'Need spend all skill points',
    levelUp: 'Level up',
    level: 'level',
    perks: 'Perks',
    availablePerks: 'Available perks',
    selectedPerks: 'Selected perks',
    onlyAvailable: 'Only available perks',
    selectNewPerk: 'Select new perk',
    selectAdditionalPerk: 'Select additional perk (if you need)',
    requirements: 'Requirements',
    save: 'Save',
  },
  ru: {
    attributes: 'Характеристики',
    attributePoints: 'У вас есть очки характеристик для распределения',
    spendAllAbility: 'Распределите все очки характеристик',
    skills: 'Навыки',
    skillPoints: 'Очки навыков',
    tagSkills: 'Отмеченные навыки',
    skill: 'Навык',
    tag: 'Отметить',
    maxRankWarning:
      'Максимальный ранг на 1 уровне — 3, на остальных — 6, отмеченный навык получает +2 к рангу.',
    tooManyPerSkill: 'Слишком много очков потрачено на навык',
    tooManyAtFirst: 'Слишком много очков потрачено на навык на 1 уровне',
    spendAllSkill: 'Нужно потратить все очки навыков',
    levelUp: 'Повысить уровень',
    level: 'уровень',
    perks: 'Перки',
    availablePerks: 'Доступно перков',
    selectedPerks: 'Выбранные перки',
    onlyAvailable: 'Только доступные перки',
    selectNewPerk: 'Выберите новый перк',
    selectAdditionalPerk: 'Выберите дополнительный перк (если нужно)',
    requirements: 'Требования',
    save: 'Сохранить',
  },
  es: {
    attributes: 'Atributos',
    attributePoints: 'Tienes puntos de atributo por repartir',
    spendAllAbility: 'Reparte todos los puntos de atributo',
    skills: 'Habilidades',
    skillPoints: 'Puntos de habilidad',
    tagSkills: 'Habilidades destacadas',
    skill: 'Habilidad',
    tag: 'Destacar',
    maxRankWarning:
      'El rango máximo en el nivel 1 es 3 y en los demás 6; destacar una habilidad le da +2 al rango.',
    tooManyPerSkill: 'Demasiados puntos gastados en una habilidad',
    tooManyAtFirst: 'Demasiados puntos gastados en una habilidad en el nivel 1',
    spendAllSkill: 'Hay que gastar todos los puntos de habilidad',
    levelUp: 'Subir de nivel',
    level: 'nivel',
    perks: 'Ventajas',
    availablePerks: 'Ventajas disponibles',
    selectedPerks: 'Ventajas elegidas',
    onlyAvailable: 'Solo ventajas disponibles',
    selectNewPerk: 'Elige una ventaja nueva',
    selectAdditionalPerk: 'Elige una ventaja adicional (si la necesitas)',
    requirements: 'Requisitos',
    save: 'Guardar',
  },
};

export function useFalloutTexts() {
  const { locale } = useLocalization();
  return () => localized(texts, locale());
}
