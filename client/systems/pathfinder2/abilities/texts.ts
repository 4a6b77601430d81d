import { useLocalization } from '../../../i18n/Localization';
import { type ComponentTexts, localized } from '../../../i18n/localized';

type Key =
  | 'heroPoints'
  | 'ancestry'
  | 'background'
  | 'class'
  | 'abilities'
  | 'improveAbilities'
  | 'base'
  | 'free'
  | 'partialBoost'
  | 'savingThrows'
  | 'skills'
  | 'improveSkills'
  | 'maxSkillRank'
  | 'rank'
  | 'loreName'
  | 'newLore'
  | 'addSkill';

export const abilityTexts: ComponentTexts<Key> = {
  en: {
    heroPoints: 'Hero points',
    ancestry: 'Ancestry',
    background: 'Background',
    class: 'Class',
    abilities: 'Abilities',
    improveAbilities: 'You can improve your abilities:',
    base: 'Base',
    free: 'Free',
    partialBoost: 'partial boost pending',
    savingThrows: 'Saving throws',
    skills: 'Skills',
    improveSkills: 'You can improve your skills:',
    maxSkillRank: 'Maximum skill level for character: ',
    rank: 'Proficiency rank',
    loreName: 'Lore name',
    newLore: 'New lore',
    addSkill: 'Add skill',
  },
  ru: {
    heroPoints: 'Очки героя',
    ancestry: 'Родословная',
    background: 'Предыстория',
    class: 'Класс',
    abilities: 'Характеристики',
    improveAbilities: 'Вы можете повысить характеристики:',
    base: 'Базовые',
    free: 'Свободные',
    partialBoost: 'ожидается частичное повышение',
    savingThrows: 'Спасброски',
    skills: 'Навыки',
    improveSkills: 'Вы можете повысить навыки:',
    maxSkillRank: 'Максимальный уровень навыка для персонажа: ',
    rank: 'Ранг мастерства',
    loreName: 'Название знания',
    newLore: 'Новое знание',
    addSkill: 'Добавить навык',
  },
  es: {
    heroPoints: 'Puntos de héroe',
    ancestry: 'Ascendencia',
    background: 'Trasfondo',
    class: 'Clase',
    abilities: 'Características',
    improveAbilities: 'Puedes mejorar tus características:',
    base: 'Base',
    free: 'Libres',
    partialBoost: 'mejora parcial pendiente',
    savingThrows: 'Tiradas de salvación',
    skills: 'Habilidades',
    improveSkills: 'Puedes mejorar tus habilidades:',
    maxSkillRank: 'Nivel máximo de habilidad del personaje: ',
    rank: 'Rango de competencia',
    loreName: 'Nombre del saber',
    newLore: 'Nuevo saber',
    addSkill: 'Añadir habilidad',
  },
};

export function usePathfinder2AbilityTexts() {
  const { locale } = useLocalization();
  return () => localized(abilityTexts, locale());
}
