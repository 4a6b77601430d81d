import type { ComponentTexts } from '../../../i18n/localized';
import type { LimitRefusal } from './picker';

export const pickerTexts: ComponentTexts<
  'ancestries' | 'points' | 'showDescription' | 'save' | 'notLoaded' | LimitRefusal
> = {
  en: {
    ancestries: 'Ancestries',
    points: 'Points',
    showDescription: 'Show description',
    save: 'Save',
    notLoaded: 'The chosen traits could not be loaded, so nothing can be saved.',
    maxAncestries: 'Maximum 2 ancestries',
    maxNegative: 'Maximum 2 negative traits',
    maxMinor: 'Maximum 1 minor trait',
  },
  ru: {
    ancestries: 'Происхождения',
    points: 'Очки',
    showDescription: 'Показать описание',
    save: 'Сохранить',
    notLoaded: 'Не удалось загрузить выбранные черты, поэтому сохранить нельзя.',
    maxAncestries: 'Максимум 2 происхождения',
    maxNegative: 'Максимум 2 негативные черты',
    maxMinor: 'Максимум 1 малая черта',
  },
  es: {
    ancestries: 'Ascendencias',
    points: 'Puntos',
    showDescription: 'Mostrar descripción',
    save: 'Guardar',
    notLoaded: 'No se pudieron cargar los rasgos elegidos, así que no se puede guardar.',
    maxAncestries: 'Máximo 2 ascendencias',
    maxNegative: 'Máximo 2 rasgos negativos',
    maxMinor: 'Máximo 1 rasgo menor',
  },
};
