import { useLocalization } from '../../i18n/Localization';
import type { ComponentTexts, LocalizedText } from '../../i18n/localized';
import { localized } from '../../i18n/localized';

type Key =
  | 'ancestry'
  | 'cultures'
  | 'attributes'
  | 'attributePoints'
  | 'singerForm'
  | 'skills'
  | 'skillPoints'
  | 'skillName'
  | 'skillAttribute'
  | 'addSkill'
  | 'check'
  | 'physicalDefense'
  | 'cognitiveDefense'
  | 'spiritualDefense'
  | 'movement'
  | 'deflect'
  | 'senses'
  | 'health'
  | 'focus'
  | 'investiture'
  | 'goals'
  | 'purpose'
  | 'obstacle'
  | 'connections'
  | 'addGoal'
  | 'addConnection'
  | 'remove'
  | 'progress'
  | 'restText'
  | 'restType'
  | 'short'
  | 'long'
  | 'rollRecovery'
  | 'lastRecovery'
  | 'makeRest'
  | 'restCompleted'
  | 'characterUpdated'
  | 'level'
  | 'levelUp'
  | 'expertises'
  | 'weapon'
  | 'armor'
  | 'culture'
  | 'general'
  | 'addExpertise'
  | 'expertiseName'
  | 'expertiseDescription'
  | 'talents'
  | 'talentPoints'
  | 'showDescription'
  | 'showActive'
  | 'heroicPaths'
  | 'radiantPaths'
  | 'surges'
  | 'nestedTalents';

export const cosmereTexts: ComponentTexts<Key> = {
  en: {
    ancestry: 'Ancestry',
    cultures: 'Cultures',
    attributes: 'Attributes',
    attributePoints: 'You have attribute points to spend',
    singerForm: 'Singer Form',
    skills: 'Skills',
    skillPoints: 'You have skill points to spend',
    skillName: 'Skill name',
    skillAttribute: 'Attribute',
    addSkill: 'Add skill',
    check: 'Check',
    physicalDefense: 'Physical defense',
    cognitiveDefense: 'Congitive defense',
    spiritualDefense: 'Spiritual defense',
    movement: 'Movement',
    deflect: 'Deflect',
    senses: 'Senses',
    health: 'Health',
    focus: 'Focus',
    investiture: 'Investiture',
    goals: 'Goals',
    purpose: 'Purpose',
    obstacle: 'Obstacle',
    connections: 'Connections',
    addGoal: 'Add goal',
    addConnection: 'Add connection',
    remove: 'Remove',
    progress: 'Progress',
    restText:
      'This happens during Exploration but are specific moments when PCs stop to rest and recover their resources.',
    restType: 'Select type of rest',
    short: 'Short',
    long: 'Long',
    rollRecovery: 'Roll recovery die',
    lastRecovery: 'Last recovery die roll',
    makeRest: 'Make rest',
    restCompleted: 'Rest is completed',
    characterUpdated: 'Character is updated',
    level: 'level',
    levelUp: 'Level up',
    expertises: 'Expertises',
    weapon: 'Weapon',
    armor: 'Armor',
    culture: 'Culture',
    general: 'General',
    addExpertise: 'Add expertise',
    expertiseName: 'Expertise name',
    expertiseDescription: 'Expertise description',
    talents: 'Talents',
    talentPoints: 'Talent points',
    showDescription: 'Show description',
    showActive: 'Show only active paths',
    heroicPaths: 'Heroic paths',
    radiantPaths: 'Radiant paths',
    surges: 'Surges',
    nestedTalents: 'There are nested selected talents',
  },
  ru: {
    ancestry: 'Происхождение',
    cultures: 'Культуры',
    attributes: 'Атрибуты',
    attributePoints: 'У вас есть нераспределённые очки атрибутов',
    singerForm: 'Форма певца',
    skills: 'Навыки',
    skillPoints: 'У вас есть нераспределённые очки навыков',
    skillName: 'Название навыка',
    skillAttribute: 'Атрибут',
    addSkill: 'Добавить навык',
    check: 'Проверка',
    physicalDefense: 'Физическая защита',
    cognitiveDefense: 'Когнитивная защита',
    spiritualDefense: 'Духовная защита',
    movement: 'Перемещение',
    deflect: 'Отражение',
    senses: 'Чувства',
    health: 'Здоровье',
    focus: 'Фокус',
    investiture: 'Вложение',
    goals: 'Цели',
    purpose: 'Призвание',
    obstacle: 'Препятствие',
    connections: 'Связи',
    addGoal: 'Добавить цель',
    addConnection: 'Добавить связь',
    remove: 'Удалить',
    progress: 'Прогресс',
    restText:
      'Отдых происходит во время исследования: это особые моменты, когда персонажи останавливаются, чтобы восстановить силы.',
    restType: 'Выберите вид отдыха',
    short: 'Короткий',
    long: 'Долгий',
    rollRecovery: 'Бросить кость восстановления',
    lastRecovery: 'Последний бросок кости восстановления',
    makeRest: 'Отдохнуть',
    restCompleted: 'Отдых завершён',
    characterUpdated: 'Персонаж обновлён',
    level: 'уровень',
    levelUp: 'Повысить уровень',
    expertises: 'Экспертизы',
    weapon: 'Оружие',
    armor: 'Доспехи',
    culture: 'Культура',
    general: 'Общие',
    addExpertise: 'Добавить экспертизу',
    expertiseName: 'Название экспертизы',
    expertiseDescription: 'Описание экспертизы',
    talents: 'Таланты',
    talentPoints: 'Очки талантов',
    showDescription: 'Показывать описание',
    showActive: 'Только активные пути',
    heroicPaths: 'Героические пути',
    radiantPaths: 'Пути Сияющих',
    surges: 'Потоки',
    nestedTalents: 'Есть выбранные вложенные таланты',
  },
  es: {
    ancestry: 'Ascendencia',
    cultures: 'Culturas',
    attributes: 'Atributos',
    attributePoints: 'Tienes puntos de atributo por repartir',
    singerForm: 'Forma de cantor',
    skills: 'Habilidades',
    skillPoints: 'Tienes puntos de habilidad por repartir',
    skillName: 'Nombre de la habilidad',
    skillAttribute: 'Atributo',
    addSkill: 'Añadir habilidad',
    check: 'Prueba',
    physicalDefense: 'Defensa física',
    cognitiveDefense: 'Defensa cognitiva',
    spiritualDefense: 'Defensa espiritual',
    movement: 'Movimiento',
    deflect: 'Desvío',
    senses: 'Sentidos',
    health: 'Salud',
    focus: 'Concentración',
    investiture: 'Investidura',
    goals: 'Metas',
    purpose: 'Propósito',
    obstacle: 'Obstáculo',
    connections: 'Contactos',
    addGoal: 'Añadir meta',
    addConnection: 'Añadir contacto',
    remove: 'Quitar',
    progress: 'Progreso',
    restText:
      'Ocurre durante la exploración: son momentos concretos en los que los personajes se detienen a descansar y recuperar sus recursos.',
    restType: 'Elige el tipo de descanso',
    short: 'Corto',
    long: 'Largo',
    rollRecovery: 'Tirar dado de recuperación',
    lastRecovery: 'Última tirada de recuperación',
    makeRest: 'Descansar',
    restCompleted: 'El descanso ha terminado',
    characterUpdated: 'Personaje actualizado',
    level: 'nivel',
    levelUp: 'Subir de nivel',
    expertises: 'Pericias',
    weapon: 'Armas',
    armor: 'Armaduras',
    culture: 'Cultura',
    general: 'Generales',
    addExpertise: 'Añadir pericia',
    expertiseName: 'Nombre de la pericia',
    expertiseDescription: 'Descripción de la pericia',
    talents: 'Talentos',
    talentPoints: 'Puntos de talento',
    showDescription: 'Mostrar descripción',
    showActive: 'Solo sendas activas',
    heroicPaths: 'Sendas heroicas',
    radiantPaths: 'Sendas radiantes',
    surges: 'Potencias',
    nestedTalents: 'Hay talentos anidados seleccionados',
  },
};

export function useCosmereTexts() {
  const { locale } = useLocalization();
  return () => localized(cosmereTexts, locale());
}

export const attributesStepHelp: LocalizedText = {
  en: "Distribute attribute points across your character's attributes.",
  ru: 'Распределите очки атрибутов между атрибутами персонажа.',
  es: 'Reparte los puntos de atributo entre los atributos de tu personaje.',
};

// The second step had no help of its own, so the guide could never be finished from it.
export const skillsStepHelp: LocalizedText = {
  en: "Spend skill points on your character's skills; the highest rank depends on the tier.",
  ru: 'Распределите очки навыков между навыками персонажа; наибольший ранг зависит от ступени.',
  es: 'Reparte los puntos de habilidad entre las habilidades de tu personaje; el rango máximo depende del escalón.',
};
