import { useLocalization } from '../../../i18n/Localization';
import { type ComponentTexts, localized } from '../../../i18n/localized';
import type { LevelingOption } from './model';

type Key =
  | LevelingOption
  | 'levelUp'
  | 'currentLevel'
  | 'levelUpWarning'
  | 'availableSlots'
  | 'markAllSlots'
  | 'selectTraits'
  | 'selectMulticlass'
  | 'selectSubclass'
  | 'selectDomain'
  | 'selectUpgrade'
  | 'multiclassWarning'
  | 'upgradeWarning'
  | 'save';

export const levelingTexts: ComponentTexts<Key> = {
  en: {
    levelUp: 'Level up',
    currentLevel: 'Current level',
    levelUpWarning:
      "Level up is not revertable, be careful! But you can reset character progress in character's menu.",
    availableSlots: 'Available level up slots',
    markAllSlots: 'Mark all level up slots before leveling',
    traits: '+1 bonus to two character traits',
    health: 'Additional Hit Point slots',
    stress: 'Additional Stress slots',
    experience: '+1 bonus to two Experiences',
    domain_cards: 'Additional domain cards',
    evasion: '+1 bonus to Evasion',
    proficiency: '+1 bonus to Proficiency',
    subclass: 'Upgrade subclass',
    multiclass: 'Choose additional class',
    selectTraits: 'Select traits for this tier',
    selectMulticlass: 'Select class for multiclassing',
    selectSubclass: 'Select subclass for new class',
    selectDomain: 'Select domain from new class',
    selectUpgrade: 'Select class for upgrade subclass mastery',
    multiclassWarning: 'Saving multiclass selection is not revertable, be careful!',
    upgradeWarning: 'Saving subclass upgrade is not revertable, be careful!',
    save: 'Save',
  },
  ru: {
    levelUp: 'Повысить уровень',
    currentLevel: 'Текущий уровень',
    levelUpWarning:
      'Повышение уровня нельзя отменить, будьте внимательны! Но прогресс персонажа можно сбросить в меню персонажа.',
    availableSlots: 'Доступные ячейки повышения уровня',
    markAllSlots: 'Перед повышением уровня отметьте все ячейки повышения',
    traits: '+1 к двум характеристикам персонажа',
    health: 'Дополнительные ячейки здоровья',
    stress: 'Дополнительные ячейки стресса',
    experience: '+1 к двум опытам',
    domain_cards: 'Дополнительные карты доменов',
    evasion: '+1 к уклонению',
    proficiency: '+1 к мастерству',
    subclass: 'Улучшить подкласс',
    multiclass: 'Выбрать дополнительный класс',
    selectTraits: 'Выберите характеристики для этого ранга',
    selectMulticlass: 'Выберите класс для мультикласса',
    selectSubclass: 'Выберите подкласс нового класса',
    selectDomain: 'Выберите домен нового класса',
    selectUpgrade: 'Выберите класс, мастерство подкласса которого повысить',
    multiclassWarning: 'Сохранённый выбор мультикласса нельзя отменить, будьте внимательны!',
    upgradeWarning: 'Сохранённое улучшение подкласса нельзя отменить, будьте внимательны!',
    save: 'Сохранить',
  },
  es: {
    levelUp: 'Subir de nivel',
    currentLevel: 'Nivel actual',
    levelUpWarning:
      '¡Subir de nivel no se puede deshacer, ten cuidado! Pero puedes reiniciar el progreso del personaje en su menú.',
    availableSlots: 'Espacios de subida de nivel disponibles',
    markAllSlots: 'Marca todos los espacios de subida de nivel antes de subir',
    traits: '+1 a dos rasgos del personaje',
    health: 'Espacios de Puntos de Golpe adicionales',
    stress: 'Espacios de Estrés adicionales',
    experience: '+1 a dos Experiencias',
    domain_cards: 'Cartas de dominio adicionales',
    evasion: '+1 a Evasión',
    proficiency: '+1 a Competencia',
    subclass: 'Mejorar la subclase',
    multiclass: 'Elegir una clase adicional',
    selectTraits: 'Elige los rasgos de este rango',
    selectMulticlass: 'Elige la clase para la multiclase',
    selectSubclass: 'Elige la subclase de la nueva clase',
    selectDomain: 'Elige un dominio de la nueva clase',
    selectUpgrade: 'Elige la clase cuya subclase sube de maestría',
    multiclassWarning: '¡Guardar la elección de multiclase no se puede deshacer, ten cuidado!',
    upgradeWarning: '¡Guardar la mejora de subclase no se puede deshacer, ten cuidado!',
    save: 'Guardar',
  },
};

export function useLevelingTexts() {
  const { locale } = useLocalization();
  return () => localized(levelingTexts, locale());
}
