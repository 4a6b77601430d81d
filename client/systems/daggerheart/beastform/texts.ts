import { useLocalization } from '../../../i18n/Localization';
import { type ComponentTexts, localized } from '../../../i18n/localized';

type Key =
  | 'title'
  | 'beastform'
  | 'selectBase'
  | 'selectHybrid'
  | 'legendaryHybrid'
  | 'mythicHybrid'
  | 'hybridSettings'
  | 'legendaryHybridHelp'
  | 'mythicHybridHelp'
  | 'restrictions'
  | 'examples'
  | 'advantages'
  | 'features';

export const beastformTexts: ComponentTexts<Key> = {
  en: {
    title: 'Transformation to beast',
    beastform: 'Beastform',
    selectBase: 'Select base beastform',
    selectHybrid: 'Select base beastforms for hybrid',
    legendaryHybrid:
      'To transform into this creature, mark an additional Stress. Choose any two Beastform options.',
    mythicHybrid:
      'To transform into this creature, mark 2 additional Stress. Choose any three Beastform options.',
    hybridSettings: 'Hybrid settings',
    legendaryHybridHelp: 'Choose a total of four advantages and two features from those options.',
    mythicHybridHelp: 'Choose a total of five advantages and three features from those options.',
    restrictions:
      'While in Beastform, you cannot use weapons or cast spells from Domain Cards. You can still use class features, abilities, and Beastform-specific actions.',
    examples: 'Examples: ',
    advantages: 'Advantages: ',
    features: 'Features',
  },
  ru: {
    title: 'Превращение в зверя',
    beastform: 'Звериная форма',
    selectBase: 'Выберите базовую звериную форму',
    selectHybrid: 'Выберите базовые звериные формы для гибрида',
    legendaryHybrid:
      'Чтобы превратиться в это существо, отметьте дополнительный Стресс. Выберите любые две звериные формы.',
    mythicHybrid:
      'Чтобы превратиться в это существо, отметьте 2 дополнительных Стресса. Выберите любые три звериные формы.',
    hybridSettings: 'Настройки гибрида',
    legendaryHybridHelp: 'Выберите из этих форм всего четыре преимущества и две особенности.',
    mythicHybridHelp: 'Выберите из этих форм всего пять преимуществ и три особенности.',
    restrictions:
      'В звериной форме нельзя пользоваться оружием и творить заклинания с карт доменов. Особенности класса, способности и действия звериной формы остаются доступны.',
    examples: 'Примеры: ',
    advantages: 'Преимущества: ',
    features: 'Особенности',
  },
  es: {
    title: 'Transformación en bestia',
    beastform: 'Forma bestial',
    selectBase: 'Elige la forma bestial base',
    selectHybrid: 'Elige las formas bestiales base del híbrido',
    legendaryHybrid:
      'Para transformarte en esta criatura, marca un Estrés adicional. Elige dos opciones de Forma bestial cualesquiera.',
    mythicHybrid:
      'Para transformarte en esta criatura, marca 2 de Estrés adicionales. Elige tres opciones de Forma bestial cualesquiera.',
    hybridSettings: 'Ajustes del híbrido',
    legendaryHybridHelp: 'Elige en total cuatro ventajas y dos rasgos de esas opciones.',
    mythicHybridHelp: 'Elige en total cinco ventajas y tres rasgos de esas opciones.',
    restrictions:
      'En Forma bestial no puedes usar armas ni lanzar hechizos de cartas de dominio. Sigues pudiendo usar los rasgos de clase, las habilidades y las acciones propias de la Forma bestial.',
    examples: 'Ejemplos: ',
    advantages: 'Ventajas: ',
    features: 'Rasgos',
  },
};

export function useBeastformTexts() {
  const { locale } = useLocalization();
  return () => localized(beastformTexts, locale());
}
