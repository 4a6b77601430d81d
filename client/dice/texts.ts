import type { ComponentTexts } from '../i18n/localized';

type Key =
  | 'roll'
  | 'advantage'
  | 'disadvantage'
  | 'adv'
  | 'dis'
  | 'crit'
  | 'critFail'
  | 'hope'
  | 'fear'
  | 'fumble'
  | 'extremeSuccess'
  | 'hardSuccess'
  | 'success'
  | 'failure'
  | 'total'
  | 'plotTitle'
  | 'damage'
  | 'close'
  | 'freeRoll'
  | 'freeDuality'
  | 'freePercentile'
  | 'plotDice'
  | 'diceBox'
  | 'addDie'
  | 'removeDie'
  | 'reroll'
  | 'lower'
  | 'raise'
  | 'modifier'
  | 'damageBonus'
  | 'plotCount'
  | 'diceSettings'
  | 'changeHope'
  | 'changeFear'
  | 'panel'
  | 'fewerDice'
  | 'moreDice'
  | 'fateRoll'
  | 'fatePanel'
  | 'fatePlus'
  | 'fateMinus'
  | 'fateBlank'
  | 'twoD20Panel'
  | 'successes'
  | 'complications'
  | 'targetNumber'
  | 'addD20'
  | 'removeD20'
  | 'combatDice'
  | 'damageResult'
  | 'burst';

/** Texts of the dice roller and the two system panels. */
export const diceTexts: ComponentTexts<Key> = {
  en: {
    roll: 'Roll',
    advantage: 'Advantage',
    disadvantage: 'Disadvantage',
    adv: 'Adv',
    dis: 'Dis',
    crit: 'Crit',
    critFail: 'Crit fail',
    hope: 'Hope',
    fear: 'Fear',
    fumble: 'Fumble',
    extremeSuccess: 'Extreme success',
    hardSuccess: 'Hard success',
    success: 'Success',
    failure: 'Failure',
    total: 'Total',
    plotTitle: 'Raising the stakes',
    damage: 'Damage',
    close: 'Close the roll',
    freeRoll: 'Free roll',
    freeDuality: 'Free roll with hope and fear dice',
    freePercentile: 'Free percentile roll',
    plotDice: 'Plot dice',
    diceBox: 'Dice box',
    addDie: 'Add {{die}}',
    removeDie: 'Remove {{die}}',
    reroll: 'Re-roll {{die}}, rolled {{value}}',
    lower: 'Lower {{what}}',
    raise: 'Raise {{what}}',
    modifier: 'the modifier',
    damageBonus: 'the damage bonus',
    plotCount: 'the number of plot dice',
    diceSettings: 'Dice settings',
    changeHope: 'Change the hope die',
    changeFear: 'Change the fear die',
    panel: 'Dice roller',
    fewerDice: 'Fewer dice',
    moreDice: 'More dice',
    fateRoll: 'Free Fate roll',
    fatePanel: 'Fate dice',
    fatePlus: 'Plus',
    fateMinus: 'Minus',
    fateBlank: 'Blank',
    twoD20Panel: '2d20 dice',
    successes: 'Successes',
    complications: 'Complications',
    targetNumber: 'Target number',
    addD20: 'Add a d20',
    removeD20: 'Remove a d20',
    combatDice: 'the combat dice',
    damageResult: 'Damage result',
    burst: 'Additional targets by burst',
  },
  ru: {
    roll: 'Бросить',
    advantage: 'Преимущество',
    disadvantage: 'Помеха',
    adv: 'Пр',
    dis: 'Пом',
    crit: 'Крит',
    critFail: 'Крит. провал',
    hope: 'Надежда',
    fear: 'Страх',
    fumble: 'Роковой провал',
    extremeSuccess: 'Экстремальный успех',
    hardSuccess: 'Трудный успех',
    success: 'Успех',
    failure: 'Провал',
    total: 'Итого',
    plotTitle: 'Повышение ставок',
    damage: 'Урон',
    close: 'Закрыть бросок',
    freeRoll: 'Свободный бросок',
    freeDuality: 'Свободный бросок костей надежды и страха',
    freePercentile: 'Свободный процентный бросок',
    plotDice: 'Кости сюжета',
    diceBox: 'Набор костей',
    addDie: 'Добавить {{die}}',
    removeDie: 'Убрать {{die}}',
    reroll: 'Перебросить {{die}}, выпало {{value}}',
    lower: 'Уменьшить {{what}}',
    raise: 'Увеличить {{what}}',
    modifier: 'модификатор',
    damageBonus: 'бонус урона',
    plotCount: 'число костей сюжета',
    diceSettings: 'Настройки костей',
    changeHope: 'Сменить кость надежды',
    changeFear: 'Сменить кость страха',
    panel: 'Броски костей',
    fewerDice: 'Меньше костей',
    moreDice: 'Больше костей',
    fateRoll: 'Свободный бросок Fate',
    fatePanel: 'Кости Fate',
    fatePlus: 'Плюс',
    fateMinus: 'Минус',
    fateBlank: 'Пусто',
    twoD20Panel: 'Кости 2d20',
    successes: 'Успехи',
    complications: 'Осложнения',
    targetNumber: 'Целевое число',
    addD20: 'Добавить d20',
    removeD20: 'Убрать d20',
    combatDice: 'боевые кости',
    damageResult: 'Результат урона',
    burst: 'Дополнительные цели от очереди',
  },
  es: {
    roll: 'Tirar',
    advantage: 'Ventaja',
    disadvantage: 'Desventaja',
    adv: 'Ven',
    dis: 'Des',
    crit: 'Crítico',
    critFail: 'Fallo crítico',
    hope: 'Esperanza',
    fear: 'Miedo',
    fumble: 'Pifia',
    extremeSuccess: 'Éxito extremo',
    hardSuccess: 'Éxito difícil',
    success: 'Éxito',
    failure: 'Fallo',
    total: 'Total',
    plotTitle: 'Subir la apuesta',
    damage: 'Daño',
    close: 'Cerrar la tirada',
    freeRoll: 'Tirada libre',
    freeDuality: 'Tirada libre con dados de esperanza y miedo',
    freePercentile: 'Tirada porcentual libre',
    plotDice: 'Dados de trama',
    diceBox: 'Caja de dados',
    addDie: 'Añadir {{die}}',
    removeDie: 'Quitar {{die}}',
    reroll: 'Volver a tirar {{die}}, salió {{value}}',
    lower: 'Bajar {{what}}',
    raise: 'Subir {{what}}',
    modifier: 'el modificador',
    damageBonus: 'el bonificador de daño',
    plotCount: 'el número de dados de trama',
    diceSettings: 'Ajustes de dados',
    changeHope: 'Cambiar el dado de esperanza',
    changeFear: 'Cambiar el dado de miedo',
    panel: 'Tirador de dados',
    fewerDice: 'Menos dados',
    moreDice: 'Más dados',
    fateRoll: 'Tirada libre de Fate',
    fatePanel: 'Dados Fate',
    fatePlus: 'Más',
    fateMinus: 'Menos',
    fateBlank: 'En blanco',
    twoD20Panel: 'Dados 2d20',
    successes: 'Éxitos',
    complications: 'Complicaciones',
    targetNumber: 'Número objetivo',
    addD20: 'Añadir un d20',
    removeD20: 'Quitar un d20',
    combatDice: 'los dados de combate',
    damageResult: 'Resultado de daño',
    burst: 'Objetivos adicionales por ráfaga',
  },
};

export type DiceTexts = (typeof diceTexts)['en'];
