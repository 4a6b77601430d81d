import { useLocalization } from '../../i18n/Localization';
import type { ComponentTexts } from '../../i18n/localized';
import { localized } from '../../i18n/localized';

type Key =
  | 'fatePoints'
  | 'aspects'
  | 'highConcept'
  | 'trouble'
  | 'aspect'
  | 'description'
  | 'skills'
  | 'rung5'
  | 'rung4'
  | 'rung3'
  | 'rung2'
  | 'rung1'
  | 'skill'
  | 'stunts'
  | 'addStunt'
  | 'title'
  | 'removeStunt'
  | 'stunt'
  | 'vitals'
  | 'physicalStress'
  | 'mentalStress'
  | 'clear'
  | 'consequences'
  | 'mild'
  | 'moderate'
  | 'severe'
  | 'box';

export const fateTexts: ComponentTexts<Key> = {
  en: {
    fatePoints: 'Fate points',
    aspects: 'Aspects',
    highConcept: 'High concept',
    trouble: 'Trouble',
    aspect: 'Aspect',
    description: 'Description',
    skills: 'Skills',
    rung5: 'Superb',
    rung4: 'Great',
    rung3: 'Good',
    rung2: 'Fair',
    rung1: 'Average',
    skill: 'Skill',
    stunts: 'Stunts',
    addStunt: 'Add stunt',
    title: 'Title',
    removeStunt: 'Remove stunt',
    stunt: 'Stunt',
    vitals: 'Vitals',
    physicalStress: 'PHYSICAL STRESS',
    mentalStress: 'MENTAL STRESS',
    clear: 'Clear',
    consequences: 'Consequences',
    mild: 'Mild',
    moderate: 'Moderate',
    severe: 'Severe',
    box: 'box',
  },
  ru: {
    fatePoints: 'Очки судьбы',
    aspects: 'Аспекты',
    highConcept: 'Концепция',
    trouble: 'Проблема',
    aspect: 'Аспект',
    description: 'Описание',
    skills: 'Навыки',
    rung5: 'Превосходно',
    rung4: 'Отлично',
    rung3: 'Хорошо',
    rung2: 'Неплохо',
    rung1: 'Средне',
    skill: 'Навык',
    stunts: 'Трюки',
    addStunt: 'Добавить трюк',
    title: 'Название',
    removeStunt: 'Удалить трюк',
    stunt: 'Трюк',
    vitals: 'Состояние',
    physicalStress: 'ФИЗИЧЕСКИЙ СТРЕСС',
    mentalStress: 'МЕНТАЛЬНЫЙ СТРЕСС',
    clear: 'Очистить',
    consequences: 'Последствия',
    mild: 'Лёгкое',
    moderate: 'Среднее',
    severe: 'Тяжёлое',
    box: 'ячейка',
  },
  es: {
    fatePoints: 'Puntos de destino',
    aspects: 'Aspectos',
    highConcept: 'Concepto principal',
    trouble: 'Complicación',
    aspect: 'Aspecto',
    description: 'Descripción',
    skills: 'Habilidades',
    rung5: 'Excelente',
    rung4: 'Genial',
    rung3: 'Bueno',
    rung2: 'Normal',
    rung1: 'Regular',
    skill: 'Habilidad',
    stunts: 'Proezas',
    addStunt: 'Añadir proeza',
    title: 'Título',
    removeStunt: 'Quitar proeza',
    stunt: 'Proeza',
    vitals: 'Estado',
    physicalStress: 'ESTRÉS FÍSICO',
    mentalStress: 'ESTRÉS MENTAL',
    clear: 'Limpiar',
    consequences: 'Consecuencias',
    mild: 'Leve',
    moderate: 'Moderada',
    severe: 'Grave',
    box: 'casilla',
  },
};

export function useFateTexts() {
  const { locale } = useLocalization();
  return () => localized(fateTexts, locale());
}
