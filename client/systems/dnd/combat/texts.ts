import { useLocalization } from '../../../i18n/Localization';
import { type ComponentTexts, localized } from '../../../i18n/localized';

type Key =
  | 'flight'
  | 'swim'
  | 'climb'
  | 'healthDialog'
  | 'amount'
  | 'exhaustion'
  | 'speedDecreased'
  | 'testDecreased'
  | 'exhaustionDeath'
  | 'noPenalty'
  | 'damageType'
  | 'wildShapeFeatures'
  | 'wildShapes'
  | 'availableBeastforms'
  | 'activeBeastform'
  | 'naturalForm'
  | 'restShortText'
  | 'restLongText'
  | 'autoRolls'
  | 'shortRest'
  | 'longRest'
  | 'mark'
  | 'clear';

export const combatTexts: ComponentTexts<Key> = {
  en: {
    flight: 'Flight speeds',
    swim: 'Swim speed',
    climb: 'Climb speed',
    healthDialog: 'Health',
    amount: 'Amount',
    exhaustion: 'Exhaustion',
    speedDecreased: 'Your speed decreased by',
    testDecreased: 'D20 Test result decreased by',
    exhaustionDeath: 'Exhaustion 6 - death. Long rest clears one level of exhaustion.',
    noPenalty: 'There is no penalty for this condition',
    damageType: 'Damage type',
    wildShapeFeatures: 'Wild shape features',
    wildShapes: 'Wild shapes',
    availableBeastforms: 'Available beastforms',
    activeBeastform: 'Active beastform',
    naturalForm: 'Natural form',
    restShortText:
      "At the end of a short rest, a character may spend one or more Hit Dice. Each die spent allows the character to roll the corresponding die, add the character's Constitution modifier to it, and regain the resulting number of hit points.",
    restLongText:
      'At the end of a long rest, the character regains all expended hit points, plus half of the maximum Hit Dice and all expended spell slots.',
    autoRolls: 'Make auto rolls',
    shortRest: 'Short rest',
    longRest: 'Long rest',
    mark: 'Mark',
    clear: 'Clear mark',
  },
  ru: {
    flight: 'Скорость полёта',
    swim: 'Скорость плавания',
    climb: 'Скорость лазания',
    healthDialog: 'Здоровье',
    amount: 'Количество',
    exhaustion: 'Истощение',
    speedDecreased: 'Ваша скорость уменьшена на',
    testDecreased: 'Результат проверок к20 уменьшен на',
    exhaustionDeath: 'Истощение 6 - смерть. Продолжительный отдых снимает один уровень истощения.',
    noPenalty: 'Это состояние не даёт штрафов',
    damageType: 'Тип урона',
    wildShapeFeatures: 'Особенности дикого облика',
    wildShapes: 'Дикие облики',
    availableBeastforms: 'Доступные облики',
    activeBeastform: 'Активный облик',
    naturalForm: 'Естественный облик',
    restShortText:
      'В конце короткого отдыха персонаж может потратить одну или несколько Костей хитов. За каждую потраченную кость персонаж бросает её, добавляет модификатор Телосложения и восстанавливает полученное количество хитов.',
    restLongText:
      'В конце продолжительного отдыха персонаж восстанавливает все потраченные хиты, половину максимума Костей хитов и все потраченные ячейки заклинаний.',
    autoRolls: 'Бросать кости автоматически',
    shortRest: 'Короткий отдых',
    longRest: 'Продолжительный отдых',
    mark: 'Отметить',
    clear: 'Снять отметку',
  },
  es: {
    flight: 'Velocidad de vuelo',
    swim: 'Velocidad nadando',
    climb: 'Velocidad trepando',
    healthDialog: 'Salud',
    amount: 'Cantidad',
    exhaustion: 'Agotamiento',
    speedDecreased: 'Tu velocidad se reduce en',
    testDecreased: 'El resultado de las pruebas de d20 se reduce en',
    exhaustionDeath: 'Agotamiento 6 - muerte. Un descanso largo elimina un nivel de agotamiento.',
    noPenalty: 'Esta condición no tiene penalización',
    damageType: 'Tipo de daño',
    wildShapeFeatures: 'Rasgos de forma salvaje',
    wildShapes: 'Formas salvajes',
    availableBeastforms: 'Formas de bestia disponibles',
    activeBeastform: 'Forma de bestia activa',
    naturalForm: 'Forma natural',
    restShortText:
      'Al final de un descanso corto, un personaje puede gastar uno o más Dados de golpe. Por cada dado gastado, el personaje lo tira, suma su modificador de Constitución y recupera esa cantidad de puntos de golpe.',
    restLongText:
      'Al final de un descanso largo, el personaje recupera todos los puntos de golpe gastados, la mitad de sus Dados de golpe máximos y todos los espacios de conjuro gastados.',
    autoRolls: 'Tirar los dados automáticamente',
    shortRest: 'Descanso corto',
    longRest: 'Descanso largo',
    mark: 'Marcar',
    clear: 'Quitar marca',
  },
};

export function useCombatTexts() {
  const { locale } = useLocalization();
  return () => localized(combatTexts, locale());
}
