import type { ComponentTexts } from '../../i18n/localized';

export const languagesTexts: ComponentTexts<'title' | 'add' | 'newLanguage'> = {
  en: { title: 'Languages', add: 'Add language', newLanguage: 'New language' },
  ru: { title: 'Языки', add: 'Добавить язык', newLanguage: 'Новый язык' },
  es: { title: 'Idiomas', add: 'Añadir idioma', newLanguage: 'Nuevo idioma' },
};
