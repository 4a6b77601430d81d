import type { ComponentTexts } from '../../i18n/localized';

export const conditionsTexts: ComponentTexts<'title' | 'active'> = {
  en: { title: 'Conditions', active: 'Active conditions' },
  ru: { title: 'Состояния', active: 'Активные состояния' },
  es: { title: 'Estados', active: 'Estados activos' },
};
