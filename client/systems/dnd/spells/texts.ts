import { useLocalization } from '../../../i18n/Localization';
import { type ComponentTexts, localized } from '../../../i18n/localized';

type Key =
  | 'spellAttack'
  | 'saveDc'
  | 'cantrips'
  | 'known'
  | 'level'
  | 'prepared'
  | 'onlyPrepared'
  | 'filterByClass'
  | 'learning'
  | 'onlyAvailable'
  | 'customAbility'
  | 'defaultAbility'
  | 'back'
  | 'attackBonus'
  | 'saveDcLower'
  | 'perDay'
  | 'asLevel'
  | 'static'
  | 'noPrepared'
  | 'spellNote'
  | 'learn'
  | 'forget'
  | 'prepare'
  | 'unprepare'
  | 'slot'
  | 'pactSlot'
  | 'arcanum'
  | 'heal'
  | 'buff'
  | 'debuff'
  | 'damage'
  | 'ritual'
  | 'concentration'
  | 'self'
  | 'touch'
  | 'instant'
  | 'hr'
  | 'min'
  | 'ft'
  | 'mil'
  | 'rn'
  | 'd';

export const spellTexts: ComponentTexts<Key> = {
  en: {
    spellAttack: 'Spell attack',
    saveDc: 'Save DC',
    cantrips: 'Cantrips',
    known: 'Known',
    level: 'level',
    prepared: 'Prepared',
    onlyPrepared: 'Only prepared',
    filterByClass: 'Filter by class',
    learning: 'Learning spells',
    onlyAvailable: 'Only available',
    customAbility: 'Learn with custom spell ability',
    defaultAbility: 'Default',
    back: 'Back',
    attackBonus: 'attack bonus',
    saveDcLower: 'save DC',
    perDay: 'per day',
    asLevel: 'as level',
    static: 'Static',
    noPrepared: 'No prepared spells',
    spellNote: 'Spell note',
    learn: 'Learn',
    forget: 'Forget',
    prepare: 'Prepare',
    unprepare: 'Unprepare',
    slot: 'Spell slot',
    pactSlot: 'Pact slot',
    arcanum: 'Mystic Arcanum',
    heal: 'Healing',
    buff: 'Buff',
    debuff: 'Debuff',
    damage: 'Damage',
    ritual: 'R',
    concentration: 'C',
    self: 'Self',
    touch: 'Touch',
    instant: 'Inst',
    hr: 'hr',
    min: 'min',
    ft: 'ft',
    mil: 'mil',
    rn: 'rn',
    d: 'd',
  },
  ru: {
    spellAttack: 'Атака заклинанием',
    saveDc: 'Сл спасброска',
    cantrips: 'Заговоры',
    known: 'Известно',
    level: 'круг',
    prepared: 'Подготовлено',
    onlyPrepared: 'Только подготовленные',
    filterByClass: 'Фильтр по классу',
    learning: 'Изучение заклинаний',
    onlyAvailable: 'Только доступные',
    customAbility: 'Изучить с особой характеристикой',
    defaultAbility: 'По умолчанию',
    back: 'Назад',
    attackBonus: 'бонус атаки',
    saveDcLower: 'Сл спасброска',
    perDay: 'в день',
    asLevel: 'как круг',
    static: 'Постоянные',
    noPrepared: 'Нет подготовленных заклинаний',
    spellNote: 'Заметка к заклинанию',
    learn: 'Изучить',
    forget: 'Забыть',
    prepare: 'Подготовить',
    unprepare: 'Снять подготовку',
    slot: 'Ячейка заклинаний',
    pactSlot: 'Ячейка договора',
    arcanum: 'Таинственный арканум',
    heal: 'Лечение',
    buff: 'Усиление',
    debuff: 'Ослабление',
    damage: 'Урон',
    ritual: 'Р',
    concentration: 'К',
    self: 'На себя',
    touch: 'Касание',
    instant: 'Мгн',
    hr: 'ч',
    min: 'мин',
    ft: 'фт',
    mil: 'миль',
    rn: 'рнд',
    d: 'дн',
  },
  es: {
    spellAttack: 'Ataque de conjuro',
    saveDc: 'CD de salvación',
    cantrips: 'Trucos',
    known: 'Conocidos',
    level: 'nivel',
    prepared: 'Preparados',
    onlyPrepared: 'Solo preparados',
    filterByClass: 'Filtrar por clase',
    learning: 'Aprender conjuros',
    onlyAvailable: 'Solo disponibles',
    customAbility: 'Aprender con otra característica de conjuro',
    defaultAbility: 'Por defecto',
    back: 'Atrás',
    attackBonus: 'bonificador de ataque',
    saveDcLower: 'CD de salvación',
    perDay: 'por día',
    asLevel: 'como nivel',
    static: 'Fijos',
    noPrepared: 'No hay conjuros preparados',
    spellNote: 'Nota del conjuro',
    learn: 'Aprender',
    forget: 'Olvidar',
    prepare: 'Preparar',
    unprepare: 'Quitar preparación',
    slot: 'Espacio de conjuro',
    pactSlot: 'Espacio de pacto',
    arcanum: 'Arcano místico',
    heal: 'Curación',
    buff: 'Mejora',
    debuff: 'Perjuicio',
    damage: 'Daño',
    ritual: 'R',
    concentration: 'C',
    self: 'Personal',
    touch: 'Toque',
    instant: 'Inst',
    hr: 'h',
    min: 'min',
    ft: 'ft',
    mil: 'mi',
    rn: 'asalto',
    d: 'd',
  },
};

export type SpellTexts = (typeof spellTexts)['en'];

export function useSpellTexts() {
  const { locale } = useLocalization();
  return () => localized(spellTexts, locale());
}
