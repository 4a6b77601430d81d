import type { ComponentTexts } from '../../i18n/localized';

type Key =
  | 'features'
  | 'allFeatures'
  | 'filterSettings'
  | 'showPersonal'
  | 'groupFeatures'
  | 'showPassive'
  | 'expandAll'
  | 'personalHint'
  | 'active'
  | 'range'
  | 'repeatable'
  | 'resourceSpent'
  | 'one_at_short_rest'
  | 'short_rest'
  | 'long_rest'
  | 'session'
  | 'combat'
  | 'ap'
  | 'sp'
  | 'mp'
  | 'hope'
  | 'stress'
  | 'a'
  | 'r'
  | 'apSp'
  | 'spendUse'
  | 'restoreUse'
  | 'spend'
  | 'ability'
  | 'spell'
  | 'grimoire';

export const featuresTexts: ComponentTexts<Key> = {
  en: {
    features: 'Features',
    allFeatures: 'All features',
    filterSettings: 'Filter settings',
    showPersonal: 'Show personal',
    groupFeatures: 'Group features',
    showPassive: 'Show passive',
    expandAll: 'Expand all',
    personalHint: 'Personal feats can be created through homebrew',
    active: 'Active',
    range: 'Range',
    repeatable: 'Repeatable',
    resourceSpent: 'Resource is spent',
    one_at_short_rest: 'Short - 1, long - full',
    short_rest: 'Short rest',
    long_rest: 'Long rest',
    session: 'Session rest',
    combat: 'Combat rest',
    ap: 'AP',
    sp: 'SP',
    mp: 'MP',
    hope: 'Hope',
    stress: 'Stress',
    a: 'A',
    r: 'R',
    apSp: 'AP/SP',
    spendUse: 'Spend one use',
    restoreUse: 'Restore one use',
    spend: 'Spend',
    ability: 'Ability',
    spell: 'Spell',
    grimoire: 'Grimoire',
  },
  ru: {
    features: 'Способности',
    allFeatures: 'Все способности',
    filterSettings: 'Настройки фильтра',
    showPersonal: 'Показывать личные',
    groupFeatures: 'Группировать способности',
    showPassive: 'Показывать пассивные',
    expandAll: 'Развернуть все',
    personalHint: 'Личные способности можно создать через хомбрю',
    active: 'Активно',
    range: 'Дальность',
    repeatable: 'Повторяемое',
    resourceSpent: 'Ресурс потрачен',
    one_at_short_rest: 'Короткий - 1, долгий - все',
    short_rest: 'Короткий отдых',
    long_rest: 'Долгий отдых',
    session: 'Отдых после сессии',
    combat: 'После боя',
    ap: 'ОД',
    sp: 'ОВ',
    mp: 'ОМ',
    hope: 'Надежда',
    stress: 'Стресс',
    a: 'Д',
    r: 'Р',
    apSp: 'ОД/ОВ',
    spendUse: 'Потратить использование',
    restoreUse: 'Вернуть использование',
    spend: 'Потратить',
    ability: 'Способность',
    spell: 'Заклинание',
    grimoire: 'Гримуар',
  },
  es: {
    features: 'Rasgos',
    allFeatures: 'Todos los rasgos',
    filterSettings: 'Ajustes del filtro',
    showPersonal: 'Mostrar personales',
    groupFeatures: 'Agrupar rasgos',
    showPassive: 'Mostrar pasivos',
    expandAll: 'Expandir todo',
    personalHint: 'Los rasgos personales se crean mediante homebrew',
    active: 'Activo',
    range: 'Alcance',
    repeatable: 'Repetible',
    resourceSpent: 'Recurso gastado',
    one_at_short_rest: 'Corto - 1, largo - todo',
    short_rest: 'Descanso corto',
    long_rest: 'Descanso largo',
    session: 'Descanso de sesión',
    combat: 'Tras el combate',
    ap: 'PA',
    sp: 'PE',
    mp: 'PM',
    hope: 'Esperanza',
    stress: 'Estrés',
    a: 'A',
    r: 'R',
    apSp: 'PA/PE',
    spendUse: 'Gastar un uso',
    restoreUse: 'Recuperar un uso',
    spend: 'Gastar',
    ability: 'Habilidad',
    spell: 'Conjuro',
    grimoire: 'Grimorio',
  },
};
