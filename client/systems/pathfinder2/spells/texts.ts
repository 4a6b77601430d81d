import { useLocalization } from '../../../i18n/Localization';
import { type ComponentTexts, localized } from '../../../i18n/localized';

type Key =
  | 'spellAttack'
  | 'saveDc'
  | 'cantripLevel'
  | 'focus'
  | 'spellbook'
  | 'additional'
  | 'innate'
  | 'prepareMode'
  | 'focusSpells'
  | 'focusPoint'
  | 'cantrips'
  | 'level'
  | 'slot'
  | 'prepareSlots'
  | 'noPrepared'
  | 'noLearned'
  | 'limit'
  | 'defaultKind'
  | 'additionalKind'
  | 'noSlots'
  | 'cantripsAmount'
  | 'spellsAmount'
  | 'back'
  | 'showFilters'
  | 'tradition'
  | 'levels'
  | 'search'
  | 'searchPlaceholder'
  | 'learned'
  | 'forgot'
  | 'innateSuffix'
  | 'additionalSuffix'
  | 'heightened'
  | 'distance'
  | 'duration'
  | 'defense'
  | 'ac'
  | 'fortitude'
  | 'reflex'
  | 'will'
  | 'sustained'
  | 'self'
  | 'touch'
  | 'ft'
  | 'mile'
  | 'instant'
  | 'r'
  | 'm'
  | 'h'
  | 'd'
  | 'spellClass'
  | 'signature'
  | 'use'
  | 'learn'
  | 'forget'
  | 'prepare'
  | 'prepareMore'
  | 'prepareLess'
  | 'atRank';

export const spellTexts: ComponentTexts<Key> = {
  en: {
    spellAttack: 'Spell attack',
    saveDc: 'Save DC',
    cantripLevel: 'Cantrip level',
    focus: 'Focus',
    spellbook: 'Spellbook',
    additional: 'Additional',
    innate: 'Innate',
    prepareMode: 'Prepare mode',
    focusSpells: 'Focus spells',
    focusPoint: 'Focus point',
    cantrips: 'Cantrips',
    level: 'level',
    slot: 'Spell slot',
    prepareSlots: 'Prepare slots',
    noPrepared: 'There are no prepared spells',
    noLearned: 'There are no learned spells',
    limit: 'Limit',
    defaultKind: 'Default',
    additionalKind: 'Additional',
    noSlots: 'No available spell slots',
    cantripsAmount: 'Cantrips amount',
    spellsAmount: 'Spells amount',
    back: 'Back to using spells',
    showFilters: 'Show filters',
    tradition: 'Tradition',
    levels: 'Levels',
    search: 'Search',
    searchPlaceholder: 'Search by title',
    learned: 'Spell is learned',
    forgot: 'Spell is forget',
    innateSuffix: ' (Innate)',
    additionalSuffix: ' (Additional)',
    heightened: 'Heightened',
    distance: 'Distance: ',
    duration: 'Duration: ',
    defense: 'Defense: ',
    ac: 'AC',
    fortitude: 'Fortitude',
    reflex: 'Reflex',
    will: 'Will',
    sustained: 'Sustained',
    self: 'Self',
    touch: 'Touch',
    ft: 'ft',
    mile: 'mil',
    instant: 'Instant',
    r: 'round',
    m: 'minute',
    h: 'hour',
    d: 'day',
    spellClass: 'Spellcasting class',
    signature: 'Signature spell',
    use: 'Cast',
    learn: 'Learn',
    forget: 'Forget',
    prepare: 'Prepare',
    prepareMore: 'Prepare one more',
    prepareLess: 'Prepare one fewer',
    atRank: 'at rank',
  },
  ru: {
    spellAttack: 'Атака заклинанием',
    saveDc: 'КС спасброска',
    cantripLevel: 'Круг заговоров',
    focus: 'Фокусные',
    spellbook: 'Книга заклинаний',
    additional: 'Дополнительные',
    innate: 'Врождённые',
    prepareMode: 'Режим подготовки',
    focusSpells: 'Фокусные заклинания',
    focusPoint: 'Очко фокуса',
    cantrips: 'Заговоры',
    level: 'круг',
    slot: 'Ячейка заклинаний',
    prepareSlots: 'Ячейки подготовки',
    noPrepared: 'Нет подготовленных заклинаний',
    noLearned: 'Нет изученных заклинаний',
    limit: 'Лимит',
    defaultKind: 'Основное',
    additionalKind: 'Дополнительное',
    noSlots: 'Нет свободных ячеек заклинаний',
    cantripsAmount: 'Число заговоров',
    spellsAmount: 'Число заклинаний',
    back: 'Вернуться к заклинаниям',
    showFilters: 'Показать фильтры',
    tradition: 'Традиция',
    levels: 'Круги',
    search: 'Поиск',
    searchPlaceholder: 'Поиск по названию',
    learned: 'Заклинание изучено',
    forgot: 'Заклинание забыто',
    innateSuffix: ' (Врождённое)',
    additionalSuffix: ' (Дополнительное)',
    heightened: 'Усилено',
    distance: 'Дистанция: ',
    duration: 'Длительность: ',
    defense: 'Защита: ',
    ac: 'КБ',
    fortitude: 'Стойкость',
    reflex: 'Реакция',
    will: 'Воля',
    sustained: 'Поддерживаемое',
    self: 'На себя',
    touch: 'Касание',
    ft: 'фт',
    mile: 'миль',
    instant: 'Мгновенно',
    r: 'раунд',
    m: 'минута',
    h: 'час',
    d: 'день',
    spellClass: 'Класс заклинателя',
    signature: 'Коронное заклинание',
    use: 'Сотворить',
    learn: 'Изучить',
    forget: 'Забыть',
    prepare: 'Подготовить',
    prepareMore: 'Подготовить ещё одно',
    prepareLess: 'Подготовить на одно меньше',
    atRank: 'на круге',
  },
  es: {
    spellAttack: 'Ataque de conjuro',
    saveDc: 'CD de salvación',
    cantripLevel: 'Rango de trucos',
    focus: 'Foco',
    spellbook: 'Libro de conjuros',
    additional: 'Adicionales',
    innate: 'Innatos',
    prepareMode: 'Modo de preparación',
    focusSpells: 'Conjuros de foco',
    focusPoint: 'Punto de foco',
    cantrips: 'Trucos',
    level: 'rango',
    slot: 'Espacio de conjuro',
    prepareSlots: 'Espacios de preparación',
    noPrepared: 'No hay conjuros preparados',
    noLearned: 'No hay conjuros aprendidos',
    limit: 'Límite',
    defaultKind: 'Principal',
    additionalKind: 'Adicional',
    noSlots: 'No quedan espacios de conjuro',
    cantripsAmount: 'Cantidad de trucos',
    spellsAmount: 'Cantidad de conjuros',
    back: 'Volver a los conjuros',
    showFilters: 'Mostrar filtros',
    tradition: 'Tradición',
    levels: 'Rangos',
    search: 'Buscar',
    searchPlaceholder: 'Buscar por nombre',
    learned: 'Conjuro aprendido',
    forgot: 'Conjuro olvidado',
    innateSuffix: ' (Innato)',
    additionalSuffix: ' (Adicional)',
    heightened: 'Potenciado',
    distance: 'Distancia: ',
    duration: 'Duración: ',
    defense: 'Defensa: ',
    ac: 'CA',
    fortitude: 'Fortaleza',
    reflex: 'Reflejos',
    will: 'Voluntad',
    sustained: 'Mantenido',
    self: 'Personal',
    touch: 'Toque',
    ft: 'pies',
    mile: 'mi',
    instant: 'Instantáneo',
    r: 'asalto',
    m: 'minuto',
    h: 'hora',
    d: 'día',
    spellClass: 'Clase lanzadora',
    signature: 'Conjuro distintivo',
    use: 'Lanzar',
    learn: 'Aprender',
    forget: 'Olvidar',
    prepare: 'Preparar',
    prepareMore: 'Preparar uno más',
    prepareLess: 'Preparar uno menos',
    atRank: 'en rango',
  },
};

export type SpellTexts = (typeof spellTexts)['en'];

export function useSpellTexts() {
  const { locale } = useLocalization();
  return () => localized(spellTexts, locale());
}
