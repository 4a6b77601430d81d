import type { ComponentTexts } from '../../i18n/localized';

type FormText =
  | 'skipGuide'
  | 'daggerheartBooks'
  | 'dc20Class'
  | 'falloutOrigin'
  | 'cosmereAncestry'
  | 'cosmereCultures'
  | 'cosmerePath';

/** Labels of the creation forms that the locale dictionaries do not hold. */
export const formTexts: ComponentTexts<FormText> = {
  en: {
    skipGuide: 'Skip new character guide',
    daggerheartBooks:
      'There are books available in Homebrews/Modules section for additional options for character creation.',
    dc20Class: 'Class',
    falloutOrigin: 'Origin',
    cosmereAncestry: 'Select ancestry',
    cosmereCultures: 'Select cultures',
    cosmerePath: 'Select heroic path',
  },
  ru: {
    skipGuide: 'Пропустить обучение нового персонажа',
    daggerheartBooks:
      'В разделе Homebrews/Modules доступны книги с дополнительными вариантами создания персонажа.',
    dc20Class: 'Класс',
    falloutOrigin: 'Происхождение',
    cosmereAncestry: 'Выберите происхождение',
    cosmereCultures: 'Выберите культуры',
    cosmerePath: 'Выберите героический путь',
  },
  es: {
    skipGuide: 'Omitir la guía del personaje nuevo',
    daggerheartBooks:
      'En la sección Homebrews/Modules hay libros con opciones adicionales para crear personajes.',
    dc20Class: 'Clase',
    falloutOrigin: 'Origen',
    cosmereAncestry: 'Selecciona ascendencia',
    cosmereCultures: 'Selecciona culturas',
    cosmerePath: 'Selecciona senda heroica',
  },
};
