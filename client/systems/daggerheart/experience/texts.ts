import { useLocalization } from '../../../i18n/Localization';
import { type ComponentTexts, localized } from '../../../i18n/localized';

type Key = 'experience' | 'add' | 'newExperience' | 'remove' | 'level';

export const experienceTexts: ComponentTexts<Key> = {
  en: {
    experience: 'Experience',
    add: 'Add experience',
    newExperience: 'New experience',
    remove: 'Remove',
    level: 'Level',
  },
  ru: {
    experience: 'Опыт',
    add: 'Добавить опыт',
    newExperience: 'Новый опыт',
    remove: 'Удалить',
    level: 'Уровень',
  },
  es: {
    experience: 'Experiencia',
    add: 'Añadir experiencia',
    newExperience: 'Nueva experiencia',
    remove: 'Quitar',
    level: 'Nivel',
  },
};

export function useExperienceTexts() {
  const { locale } = useLocalization();
  return () => localized(experienceTexts, locale());
}
