import { useLocalization } from '../../i18n/Localization';
import { type ComponentTexts, localized } from '../../i18n/localized';

type Key =
  | 'characteristics'
  | 'ability'
  | 'skills'
  | 'improved'
  | 'points'
  | 'hide'
  | 'show'
  | 'skillName'
  | 'startValue'
  | 'add'
  | 'check'
  | 'sanity'
  | 'luck'
  | 'speed'
  | 'health'
  | 'magic'
  | 'combat'
  | 'backstory'
  | 'addingItem'
  | 'name'
  | 'kind'
  | 'item'
  | 'weapon'
  | 'skill'
  | 'damage'
  | 'distance'
  | 'attacks'
  | 'damageBonus'
  | 'addItem'
  | 'back'
  | 'itemAdded';

const texts: ComponentTexts<Key> = {
  en: {
    characteristics: 'Characteristics',
    ability: 'Ability',
    skills: 'Skills',
    improved: 'Improved',
    points: 'Points',
    hide: 'Hide',
    show: 'Show',
    skillName: 'Skill name',
    startValue: 'Start value',
    add: 'Add',
    check: 'Check',
    sanity: 'Sanity',
    luck: 'Luck',
    speed: 'Speed',
    health: 'Health',
    magic: 'Magic',
    combat: 'Combat',
    backstory: 'Backstory',
    addingItem: 'Adding item',
    name: 'Name',
    kind: 'Kind',
    item: 'Item',
    weapon: 'Weapon',
    skill: 'Skill',
    damage: 'Damage',
    distance: 'Distance',
    attacks: 'Attacks',
    damageBonus: 'Damage bonus',
    addItem: 'Add item',
    back: 'Back',
    itemAdded: 'Item is added',
  },
  ru: {
    characteristics: 'Характеристики',
    ability: 'Характеристика',
    skills: 'Навыки',
    improved: 'Улучшен',
    points: 'Очки',
    hide: 'Скрыть',
    show: 'Показать',
    skillName: 'Название навыка',
    startValue: 'Начальное значение',
    add: 'Добавить',
    check: 'Проверка',
    sanity: 'Рассудок',
    luck: 'Удача',
    speed: 'Скорость',
    health: 'Здоровье',
    magic: 'Магия',
    combat: 'Бой',
    backstory: 'Предыстория',
    addingItem: 'Добавление предмета',
    name: 'Название',
    kind: 'Тип',
    item: 'Предмет',
    weapon: 'Оружие',
    skill: 'Навык',
    damage: 'Урон',
    distance: 'Дистанция',
    attacks: 'Атаки',
    damageBonus: 'Бонус урона',
    addItem: 'Добавить предмет',
    back: 'Назад',
    itemAdded: 'Предмет добавлен',
  },
  es: {
    characteristics: 'Características',
    ability: 'Característica',
    skills: 'Habilidades',
    improved: 'Mejorada',
    points: 'Puntos',
    hide: 'Ocultar',
    show: 'Mostrar',
    skillName: 'Nombre de la habilidad',
    startValue: 'Valor inicial',
    add: 'Añadir',
    check: 'Tirada',
    sanity: 'Cordura',
    luck: 'Suerte',
    speed: 'Movimiento',
    health: 'Salud',
    magic: 'Magia',
    combat: 'Combate',
    backstory: 'Trasfondo',
    addingItem: 'Añadir objeto',
    name: 'Nombre',
    kind: 'Tipo',
    item: 'Objeto',
    weapon: 'Arma',
    skill: 'Habilidad',
    damage: 'Daño',
    distance: 'Distancia',
    attacks: 'Ataques',
    damageBonus: 'Bonificación al daño',
    addItem: 'Añadir objeto',
    back: 'Volver',
    itemAdded: 'Objeto añadido',
  },
};

export function useCthulhuTexts() {
  const { locale } = useLocalization();
  return () => localized(texts, locale());
}

/** The ten backstory fields and their labels. */
export const backstoryFields = [
  'description',
  'ideology',
  'people',
  'locations',
  'treasure',
  'traits',
  'scars',
  'phobias',
  'tomes',
  'strange',
] as const;

const backstoryLabels: ComponentTexts<(typeof backstoryFields)[number]> = {
  en: {
    description: 'Personal Description',
    ideology: 'Ideology/Beliefs',
    people: 'Significant People',
    locations: 'Meaningful Locations',
    treasure: 'Treasured Possessions',
    traits: 'Traits',
    scars: 'Injuries & Scars',
    phobias: 'Phobias & Manias',
    tomes: 'Arcane Tomes, Spells & Artifacts',
    strange: 'Encounters with Strange Entities',
  },
  ru: {
    description: 'Описание',
    ideology: 'Идеология и убеждения',
    people: 'Значимые люди',
    locations: 'Значимые места',
    treasure: 'Ценное имущество',
    traits: 'Черты',
    scars: 'Травмы и шрамы',
    phobias: 'Фобии и мании',
    tomes: 'Тайные книги, заклинания и артефакты',
    strange: 'Встречи с неведомым',
  },
  es: {
    description: 'Descripción personal',
    ideology: 'Ideología y creencias',
    people: 'Allegados',
    locations: 'Lugares significativos',
    treasure: 'Posesiones preciadas',
    traits: 'Rasgos',
    scars: 'Heridas y cicatrices',
    phobias: 'Fobias y manías',
    tomes: 'Tomos arcanos, hechizos y artefactos',
    strange: 'Encuentros con entidades extrañas',
  },
};

export function useBackstoryLabels() {
  const { locale } = useLocalization();
  return () => localized(backstoryLabels, locale());
}

/** Characteristic keys and names in the reference order. */
export const characteristicKeys = ['str', 'con', 'siz', 'dex', 'app', 'pow', 'int', 'edu'] as const;

const characteristicNames: ComponentTexts<(typeof characteristicKeys)[number]> = {
  en: {
    str: 'Strength',
    con: 'Constitution',
    siz: 'Size',
    dex: 'Dexterity',
    app: 'Appearance',
    pow: 'Power',
    int: 'Intelligence',
    edu: 'Education',
  },
  ru: {
    str: 'Сила',
    con: 'Телосложение',
    siz: 'Размер',
    dex: 'Ловкость',
    app: 'Внешность',
    pow: 'Мощь',
    int: 'Интеллект',
    edu: 'Образование',
  },
  es: {
    str: 'Fuerza',
    con: 'Constitución',
    siz: 'Tamaño',
    dex: 'Destreza',
    app: 'Apariencia',
    pow: 'Poder',
    int: 'Inteligencia',
    edu: 'Educación',
  },
};

export function useCharacteristicNames() {
  const { locale } = useLocalization();
  return () => localized(characteristicNames, locale());
}

/** Half and fifth of a value, fractions dropped. */
export const half = (value: number) => Math.floor(value / 2);
export const fifth = (value: number) => Math.floor(value / 5);
