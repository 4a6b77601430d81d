import { useLocalization } from '../../../i18n/Localization';
import { type ComponentTexts, localized } from '../../../i18n/localized';

type Key =
  | 'levelUp'
  | 'levelHeading'
  | 'experience'
  | 'saveExperience'
  | 'ancestry'
  | 'class'
  | 'general'
  | 'skill'
  | 'additional'
  | 'notSelected'
  | 'remove'
  | 'chooseFeat'
  | 'selectTags'
  | 'removeTag'
  | 'featTags'
  | 'confirm'
  | 'noFeats';

export const levelingTexts: ComponentTexts<Key> = {
  en: {
    levelUp: 'Level up',
    levelHeading: '{{level}} level',
    experience: 'Experience',
    saveExperience: 'Save experience',
    ancestry: 'Ancestry feat',
    class: 'Class feat',
    general: 'General feat',
    skill: 'Skill feat',
    additional: 'Additional feat',
    notSelected: 'Not selected',
    remove: 'Remove',
    chooseFeat: 'Choose feat',
    selectTags: 'Select tags',
    removeTag: 'Remove tag',
    featTags: 'Feat tags',
    confirm: 'Confirm feat selection',
    noFeats: 'No feat fits these tags',
  },
  ru: {
    levelUp: 'Повысить уровень',
    levelHeading: '{{level}} уровень',
    experience: 'Опыт',
    saveExperience: 'Сохранить опыт',
    ancestry: 'Черта родословной',
    class: 'Классовая черта',
    general: 'Общая черта',
    skill: 'Черта навыка',
    additional: 'Дополнительная черта',
    notSelected: 'Не выбрано',
    remove: 'Убрать',
    chooseFeat: 'Выбор черты',
    selectTags: 'Выберите теги',
    removeTag: 'Убрать тег',
    featTags: 'Теги черты',
    confirm: 'Подтвердить выбор черты',
    noFeats: 'Под эти теги не подходит ни одна черта',
  },
  es: {
    levelUp: 'Subir de nivel',
    levelHeading: 'Nivel {{level}}',
    experience: 'Experiencia',
    saveExperience: 'Guardar experiencia',
    ancestry: 'Dote de ascendencia',
    class: 'Dote de clase',
    general: 'Dote general',
    skill: 'Dote de habilidad',
    additional: 'Dote adicional',
    notSelected: 'Sin elegir',
    remove: 'Quitar',
    chooseFeat: 'Elegir dote',
    selectTags: 'Elige etiquetas',
    removeTag: 'Quitar etiqueta',
    featTags: 'Etiquetas de la dote',
    confirm: 'Confirmar la dote elegida',
    noFeats: 'Ninguna dote encaja con estas etiquetas',
  },
};

export function useLevelingTexts() {
  const { locale } = useLocalization();
  return () => localized(levelingTexts, locale());
}
