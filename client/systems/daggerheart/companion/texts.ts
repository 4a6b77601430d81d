import { useLocalization } from '../../../i18n/Localization';
import { type ComponentTexts, type LocalizedText, localized } from '../../../i18n/localized';

type Key =
  | 'companion'
  | 'companionName'
  | 'stress'
  | 'statistics'
  | 'evasion'
  | 'damage'
  | 'distance'
  | 'training'
  | 'availableTraining'
  | 'bonuses';

export const companionTexts: ComponentTexts<Key> = {
  en: {
    companion: 'Companion',
    companionName: "Companion's name",
    stress: 'Stress',
    statistics: 'Statistics',
    evasion: 'Evasion',
    damage: 'Damage',
    distance: 'Distance',
    training: 'Training',
    availableTraining: 'Available options for your companion',
    bonuses: 'Companion bonuses',
  },
  ru: {
    companion: 'Компаньон',
    companionName: 'Имя компаньона',
    stress: 'Стресс',
    statistics: 'Характеристики',
    evasion: 'Уклонение',
    damage: 'Урон',
    distance: 'Дистанция',
    training: 'Обучение',
    availableTraining: 'Доступно улучшений для компаньона',
    bonuses: 'Бонусы компаньона',
  },
  es: {
    companion: 'Compañero',
    companionName: 'Nombre del compañero',
    stress: 'Estrés',
    statistics: 'Estadísticas',
    evasion: 'Evasión',
    damage: 'Daño',
    distance: 'Distancia',
    training: 'Entrenamiento',
    availableTraining: 'Opciones disponibles para tu compañero',
    bonuses: 'Bonificaciones del compañero',
  },
};

export function useCompanionTexts() {
  const { locale } = useLocalization();
  return () => localized(companionTexts, locale());
}

/** The companion's own names for its range, used when distances are told as bands. */
export const rangeNames: Readonly<Record<string, LocalizedText>> = {
  melee: { en: 'Melee', ru: 'Вплотную', es: 'Cuerpo a cuerpo' },
  'very close': { en: 'V Close', ru: 'Оч. близко', es: 'Muy cerca' },
  close: { en: 'Close', ru: 'Близко', es: 'Cerca' },
  far: { en: 'Far', ru: 'Далеко', es: 'Lejos' },
  'very far': { en: 'V Far', ru: 'Оч. далеко', es: 'Muy lejos' },
};

export interface TrainingOption {
  key: string;
  boxes: number;
  name: LocalizedText;
  description: LocalizedText;
}

/** Training options in the order the sheet lists them. */
export const trainingOptions: readonly TrainingOption[] = [
  {
    key: 'intelligent',
    boxes: 3,
    name: { en: 'Intelligent', ru: 'Сообразительный', es: 'Inteligente' },
    description: {
      en: 'Your companion gains a permanent +1 bonus to a Companion Experience of your choice.',
      ru: 'Ваш компаньон получает постоянный бонус +1 к выбранному вами опыту компаньона.',
      es: 'Tu compañero obtiene un bonificador permanente de +1 a una Experiencia de compañero que elijas.',
    },
  },
  {
    key: 'light',
    boxes: 1,
    name: { en: 'Light in the Dark', ru: 'Свет во тьме', es: 'Luz en la oscuridad' },
    description: {
      en: 'Your character gains additional Hope.',
      ru: 'Ваш персонаж получает дополнительную ячейку Надежды.',
      es: 'Tu personaje obtiene Esperanza adicional.',
    },
  },
  {
    key: 'comfort',
    boxes: 1,
    name: { en: 'Creature comfort', ru: 'Звериное утешение', es: 'Consuelo animal' },
    description: {
      en: 'Once per rest, when you take time during a quiet moment to give your companion love and attention, you can gain a Hope or you can both clear a Stress.',
      ru: 'Раз за отдых, когда в спокойную минуту вы уделяете компаньону ласку и внимание, вы можете получить Надежду или вы оба можете снять по Стрессу.',
      es: 'Una vez por descanso, cuando dedicas un momento tranquilo a dar cariño y atención a tu compañero, puedes ganar una Esperanza o ambos podéis despejar un Estrés.',
    },
  },
  {
    key: 'armored',
    boxes: 1,
    name: { en: 'Armored', ru: 'Бронированный', es: 'Acorazado' },
    description: {
      en: 'When your companion takes damage, you can mark one of your Armor Slots instead of marking one of their Stress.',
      ru: 'Когда ваш компаньон получает урон, вы можете отметить одну из своих ячеек брони вместо ячейки его Стресса.',
      es: 'Cuando tu compañero recibe daño, puedes marcar una de tus casillas de armadura en lugar de una de sus casillas de Estrés.',
    },
  },
  {
    key: 'vicious',
    boxes: 3,
    name: { en: 'Vicious', ru: 'Свирепый', es: 'Feroz' },
    description: {
      en: "Increase your companion's damage dice or range by one step.",
      ru: 'Увеличьте кость урона или дистанцию атаки компаньона на одну ступень.',
      es: 'Aumenta un paso el dado de daño o el alcance de tu compañero.',
    },
  },
  {
    key: 'resilient',
    boxes: 3,
    name: { en: 'Resilient', ru: 'Выносливый', es: 'Resistente' },
    description: {
      en: 'Your companion gains an additional Stress slot.',
      ru: 'Ваш компаньон получает дополнительную ячейку Стресса.',
      es: 'Tu compañero obtiene una casilla de Estrés adicional.',
    },
  },
  {
    key: 'bonded',
    boxes: 1,
    name: { en: 'Bonded', ru: 'Связанный', es: 'Vinculado' },
    description: {
      en: 'When you mark your last Hit Point, your companion rushes to your side to comfort you. Roll a number of d6s equal to the unmarked Stress slots they have and mark them. If any roll a 6, your companion helps you up. Clear your last Hit Point and return to the scene.',
      ru: 'Когда вы отмечаете последнее очко здоровья, компаньон бросается к вам, чтобы утешить. Бросьте столько d6, сколько у него неотмеченных ячеек Стресса, и отметьте их. Если на любой выпадет 6, компаньон помогает вам подняться: снимите отметку с последнего очка здоровья и вернитесь в сцену.',
      es: 'Cuando marcas tu último Punto de Golpe, tu compañero acude a tu lado para consolarte. Tira tantos d6 como casillas de Estrés sin marcar tenga y márcalas. Si alguno saca un 6, tu compañero te ayuda a levantarte: despeja tu último Punto de Golpe y vuelve a la escena.',
    },
  },
  {
    key: 'aware',
    boxes: 3,
    name: { en: 'Aware', ru: 'Бдительный', es: 'Alerta' },
    description: {
      en: 'Your companion gains a permanent +2 bonus to their Evasion.',
      ru: 'Ваш компаньон получает постоянный бонус +2 к Уклонению.',
      es: 'Tu compañero obtiene un bonificador permanente de +2 a su Evasión.',
    },
  },
];
