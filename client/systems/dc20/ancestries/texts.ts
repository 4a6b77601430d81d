import type { ComponentTexts } from '../../../i18n/localized';
import type { LimitRefusal } from './picker';

export const pickerTexts: ComponentTexts<
  'ancestries' | 'points' | 'showDescription' | 'save' | LimitRefusal
> = {
  en: {
    ancestries: 'Ancestries',
    points: 'Points',
    showDescription: 'Show description',
    save: 'Save',
    maxAncestries: 'Maximum 2 ancestries',
    maxNegative: 'Maximum 2 negative traits',
    maxMinor: 'Maximum 1 minor trait',
  },
  ru: {
    ancestries: 'Происхождения',
    points: 'Очки',
    showDescription: 'Показать описание',
    save: 'Сохранить',
    maxAncestries: 'Максимум 2 происхождения',
    maxNegative: 'Максимум 2 негативные черты',
    maxMinor: 'Максимум 1 малая черта',
  },
  es: {
    ancestries: 'Ascendencias',
    points: 'Puntos',
    showDescription: 'Mostrar descripción',
    save: 'Guardar',
    maxAncestries: 'Máximo 2 ascendencias',
    maxNegative: 'Máximo 2 rasgos negativos',
    maxMinor: 'Máximo 1 rasgo menor',
  },
};
