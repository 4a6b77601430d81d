import type { LocalizedText } from '../../i18n/localized';

export const abilitiesStepHelp: LocalizedText = {
  en: 'Your character can start with a standard set of abilities, or you can generate them in any way according to the rules.',
  ru: 'Ваш персонаж может начать со стандартным набором характеристик, или вы можете сгенерировать их любым способом по правилам.',
  es: 'Tu personaje puede empezar con un conjunto estándar de características, o puedes generarlas de cualquier forma según las reglas.',
};

export const skillsStepHelp: LocalizedText = {
  en: 'Fill data about skills.',
  ru: 'Заполните данные о навыках.',
  es: 'Rellena los datos de las habilidades.',
};
