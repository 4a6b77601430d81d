import { useLocalization } from '../../../i18n/Localization';
import { type ComponentTexts, localized } from '../../../i18n/localized';

type Key =
  | 'armorClass'
  | 'classDc'
  | 'perception'
  | 'speed'
  | 'swim'
  | 'fly'
  | 'climb'
  | 'burrow'
  | 'health'
  | 'maxHealth'
  | 'tempHealth'
  | 'damage'
  | 'heal'
  | 'amount'
  | 'dying'
  | 'damageImpact'
  | 'immune'
  | 'resistance'
  | 'weakness'
  | 'impact'
  | 'damageType'
  | 'value'
  | 'add'
  | 'remove'
  | 'restText'
  | 'performRest'
  | 'restCompleted'
  | 'bludge'
  | 'pierce'
  | 'slash'
  | 'acid'
  | 'cold'
  | 'electricity'
  | 'fire'
  | 'sonic'
  | 'vitality'
  | 'void'
  | 'force'
  | 'spirit'
  | 'mental'
  | 'poison'
  | 'bleed'
  | 'precision';

export const combatTexts: ComponentTexts<Key> = {
  en: {
    armorClass: 'Armor Class',
    classDc: 'Class DC',
    perception: 'Perception',
    speed: 'Speed',
    swim: 'Swim speed',
    fly: 'Fly speed',
    climb: 'Climb speed',
    burrow: 'Burrow speed',
    health: 'Health',
    maxHealth: 'Max health',
    tempHealth: 'Temp health',
    damage: 'Damage',
    heal: 'Heal',
    amount: 'Amount',
    dying: 'Dying condition value',
    damageImpact: 'Damage impact',
    immune: 'Immunity',
    resistance: 'Resistance',
    weakness: 'Weakness',
    impact: 'Impact',
    damageType: 'Damage',
    value: 'Value',
    add: 'Add damage impact',
    remove: 'Remove',
    restText:
      'You can take a period of rest (typically 8 hours), during which you heal naturally, regaining Hit Points. Spellcasters regain spell slots. Abilities that refresh during preparations, and abilities that can be used only a certain number of times per day, including magic item uses, are reset.',
    performRest: 'Perform rest',
    restCompleted: 'Rest is completed',
    bludge: 'Bludgeoning',
    pierce: 'Piercing',
    slash: 'Slashing',
    acid: 'Acid',
    cold: 'Cold',
    electricity: 'Electricity',
    fire: 'Fire',
    sonic: 'Sonic',
    vitality: 'Vitality',
    void: 'Void',
    force: 'Force',
    spirit: 'Spirit',
    mental: 'Mental',
    poison: 'Poison',
    bleed: 'Bleed',
    precision: 'Precision',
  },
  ru: {
    armorClass: 'Класс брони',
    classDc: 'КС класса',
    perception: 'Восприятие',
    speed: 'Скорость',
    swim: 'Скорость плавания',
    fly: 'Скорость полёта',
    climb: 'Скорость лазания',
    burrow: 'Скорость копания',
    health: 'Здоровье',
    maxHealth: 'Макс. здоровье',
    tempHealth: 'Временное здоровье',
    damage: 'Урон',
    heal: 'Лечение',
    amount: 'Количество',
    dying: 'Значение состояния «При смерти»',
    damageImpact: 'Воздействие урона',
    immune: 'Иммунитет',
    resistance: 'Сопротивление',
    weakness: 'Слабость',
    impact: 'Воздействие',
    damageType: 'Урон',
    value: 'Значение',
    add: 'Добавить воздействие урона',
    remove: 'Удалить',
    restText:
      'Вы можете отдохнуть (обычно 8 часов), за это время вы естественным образом исцеляетесь и восстанавливаете очки здоровья. Заклинатели восстанавливают ячейки заклинаний. Способности, которые обновляются во время подготовки, и способности, которые можно использовать лишь ограниченное число раз в день, включая использования магических предметов, восстанавливаются.',
    performRest: 'Отдохнуть',
    restCompleted: 'Отдых завершён',
    bludge: 'Дробящий',
    pierce: 'Колющий',
    slash: 'Рубящий',
    acid: 'Кислота',
    cold: 'Холод',
    electricity: 'Электричество',
    fire: 'Огонь',
    sonic: 'Звук',
    vitality: 'Жизненная сила',
    void: 'Пустота',
    force: 'Силовое поле',
    spirit: 'Дух',
    mental: 'Ментальный',
    poison: 'Яд',
    bleed: 'Кровотечение',
    precision: 'Точность',
  },
  es: {
    armorClass: 'Clase de armadura',
    classDc: 'CD de clase',
    perception: 'Percepción',
    speed: 'Velocidad',
    swim: 'Velocidad nadando',
    fly: 'Velocidad volando',
    climb: 'Velocidad trepando',
    burrow: 'Velocidad excavando',
    health: 'Salud',
    maxHealth: 'Salud máxima',
    tempHealth: 'Salud temporal',
    damage: 'Daño',
    heal: 'Curar',
    amount: 'Cantidad',
    dying: 'Valor del estado moribundo',
    damageImpact: 'Efectos del daño',
    immune: 'Inmunidad',
    resistance: 'Resistencia',
    weakness: 'Debilidad',
    impact: 'Efecto',
    damageType: 'Daño',
    value: 'Valor',
    add: 'Añadir efecto del daño',
    remove: 'Quitar',
    restText:
      'Puedes tomar un periodo de descanso (normalmente 8 horas), durante el cual te curas de forma natural y recuperas Puntos de Golpe. Los lanzadores de conjuros recuperan sus espacios de conjuro. Las aptitudes que se renuevan durante los preparativos y las que solo pueden usarse cierto número de veces al día, incluidos los usos de objetos mágicos, se restablecen.',
    performRest: 'Descansar',
    restCompleted: 'El descanso ha terminado',
    bludge: 'Contundente',
    pierce: 'Perforante',
    slash: 'Cortante',
    acid: 'Ácido',
    cold: 'Frío',
    electricity: 'Electricidad',
    fire: 'Fuego',
    sonic: 'Sónico',
    vitality: 'Vitalidad',
    void: 'Vacío',
    force: 'Fuerza',
    spirit: 'Espíritu',
    mental: 'Mental',
    poison: 'Veneno',
    bleed: 'Sangrado',
    precision: 'Precisión',
  },
};

export function usePathfinder2CombatTexts() {
  const { locale } = useLocalization();
  return () => localized(combatTexts, locale());
}
