import type { LocalizedText } from '../../../i18n/localized';

export const abilitiesStepHelp: LocalizedText = {
  en: 'Distribute the ability boosts from your ancestry, background and class, then save the scores.',
  ru: 'Распределите повышения характеристик от родословной, предыстории и класса, затем сохраните значения.',
  es: 'Reparte las mejoras de características de tu ascendencia, trasfondo y clase y guarda las puntuaciones.',
};

export const skillsStepHelp: LocalizedText = {
  en: 'Choose the skills your character is trained in, add lores if you have any, then save.',
  ru: 'Выберите навыки, которыми владеет персонаж, добавьте знания, если они есть, и сохраните.',
  es: 'Elige las habilidades en las que tu personaje está entrenado, añade saberes si los tiene y guarda.',
};
