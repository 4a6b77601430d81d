import { useLocalization } from '../../../i18n/Localization';
import { type ComponentTexts, localized } from '../../../i18n/localized';

type Key =
  | 'level'
  | 'subclass'
  | 'feats'
  | 'availableFeats'
  | 'selectedFeats'
  | 'selectNewFeat'
  | 'selectAdditionalFeat'
  | 'origin'
  | 'general'
  | 'epic'
  | 'abilityCondition'
  | 'abilityIncrease'
  | 'or';

export const levelingTexts: ComponentTexts<Key> = {
  en: {
    level: 'Level',
    subclass: 'Subclass',
    feats: 'Feats',
    availableFeats: 'Available feats',
    selectedFeats: 'Selected feats',
    selectNewFeat: 'Select new feat',
    selectAdditionalFeat: 'Select additional feat (if you need)',
    origin: 'Origin',
    general: 'General',
    epic: 'Epic',
    abilityCondition: 'One of abilities should be 13+',
    abilityIncrease: 'Ability increase by 1',
    or: 'or',
  },
  ru: {
    level: 'Уровень',
    subclass: 'Подкласс',
    feats: 'Черты',
    availableFeats: 'Доступно черт',
    selectedFeats: 'Выбранные черты',
    selectNewFeat: 'Выберите новую черту',
    selectAdditionalFeat: 'Выберите дополнительную черту (если нужно)',
    origin: 'Происхождение',
    general: 'Общая',
    epic: 'Эпическая',
    abilityCondition: 'Одна из характеристик должна быть 13+',
    abilityIncrease: 'Увеличение характеристики на 1',
    or: 'или',
  },
  es: {
    level: 'Nivel',
    subclass: 'Subclase',
    feats: 'Dotes',
    availableFeats: 'Dotes disponibles',
    selectedFeats: 'Dotes elegidas',
    selectNewFeat: 'Elige una dote nueva',
    selectAdditionalFeat: 'Elige una dote adicional (si la necesitas)',
    origin: 'Origen',
    general: 'General',
    epic: 'Épica',
    abilityCondition: 'Una de las características debe ser 13+',
    abilityIncrease: 'Aumento de característica en 1',
    or: 'o',
  },
};

export function useLevelingTexts() {
  const { locale } = useLocalization();
  return () => localized(levelingTexts, locale());
}
