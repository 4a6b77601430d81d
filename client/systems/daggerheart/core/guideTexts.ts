import type { LocalizedText } from '../../../i18n/localized';

export const guideHelp: Readonly<Record<'traits' | 'experience', LocalizedText>> = {
  traits: {
    en: "Distribute the following starting modifiers across your character's traits in any order you wish: +2, +1, +1, 0, 0, −1.",
    ru: 'Распределите между характеристиками персонажа следующие начальные модификаторы в любом порядке: +2, +1, +1, 0, 0, −1.',
    es: 'Reparte los siguientes modificadores iniciales entre los rasgos de tu personaje en el orden que quieras: +2, +1, +1, 0, 0, −1.',
  },
  experience: {
    en: 'Your character starts with two Experiences (each with a +2 modifier).',
    ru: 'Ваш персонаж начинает игру с двумя видами опыта (каждый с модификатором +2).',
    es: 'Tu personaje empieza con dos Experiencias (cada una con un modificador de +2).',
  },
};
