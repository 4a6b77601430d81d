import { useLocalization } from '../../../i18n/Localization';
import { type ComponentTexts, localized } from '../../../i18n/localized';

type Key =
  | 'restText'
  | 'selectRest'
  | 'short'
  | 'long'
  | 'session'
  | 'autoRolls'
  | 'firstMove'
  | 'secondMove'
  | 'shortClearHealth'
  | 'longClearHealth'
  | 'shortClearStress'
  | 'longClearStress'
  | 'shortClearArmorSlots'
  | 'longClearArmorSlots'
  | 'gainHope'
  | 'gainDoubleHope'
  | 'workOnProject'
  | 'projectRolls'
  | 'difficulty'
  | 'projectProgress'
  | 'makeRest'
  | 'healthRoll'
  | 'stressRoll'
  | 'armorRoll'
  | 'projectRoll'
  | 'dualityRoll'
  | 'crit'
  | 'hope'
  | 'fear'
  | 'restCompleted'
  | 'projects'
  | 'addProject'
  | 'projectTitle'
  | 'projectDescription'
  | 'markdownHint'
  | 'projectComplexity'
  | 'cancel'
  | 'save'
  | 'completed'
  | 'progress'
  | 'editProject'
  | 'deleteProject';

export const restTexts: ComponentTexts<Key> = {
  en: {
    restText:
      'At rest player can move domain cards between its loadout and vault for free, then choose twice from the list of downtime moves. You also can help with clearing HP and armor slots for your party members, but these options are not visible here.',
    selectRest: 'Select type of rest',
    short: 'Short rest',
    long: 'Long rest',
    session: 'Session rest',
    autoRolls: 'Make auto rolls',
    firstMove: 'First downtime action',
    secondMove: 'Second downtime action',
    shortClearHealth: 'Clear 1d4+{{tier}} Hit Points for yourself',
    longClearHealth: 'Clear all Hit Points for yourself',
    shortClearStress: 'Clear 1d4+{{tier}} Stress',
    longClearStress: 'Clear all Stress',
    shortClearArmorSlots: 'Clear 1d4+{{tier}} Armor Slots from your armor',
    longClearArmorSlots: 'Clear all Armor Slots from your armor',
    gainHope: 'Gain a Hope for prepare',
    gainDoubleHope: 'Gain 2 Hope for prepare with party member',
    workOnProject: 'Work on project',
    projectRolls: 'Make project rolls against difficulty',
    difficulty: 'Progress check difficulty',
    projectProgress: 'Project progress',
    makeRest: 'Make rest',
    healthRoll: 'Clearing Hit Points, roll {{roll}}, result - {{result}}',
    stressRoll: 'Clearing Stress, roll {{roll}}, result - {{result}}',
    armorRoll: 'Clearing Armor Slots, roll {{roll}}, result - {{result}}',
    projectRoll: 'Project progress {{result}}',
    dualityRoll: '{{total}} with {{duality}}',
    crit: 'crit',
    hope: 'hope',
    fear: 'fear',
    restCompleted: 'Rest is completed',
    projects: 'Projects',
    addProject: 'ADD NEW PROJECT',
    projectTitle: "Project's title",
    projectDescription: "Project's description",
    markdownHint: 'You can use Markdown for editing description',
    projectComplexity: "Project's complexity",
    cancel: 'Cancel',
    save: 'Save',
    completed: ' (Completed)',
    progress: "Project's progress",
    editProject: 'Edit project',
    deleteProject: 'Delete project',
  },
  ru: {
    restText:
      'Во время отдыха игрок может бесплатно перемещать карты доменов между снаряжением и хранилищем, затем дважды выбрать ход отдыха из списка. Вы также можете помочь членам отряда снять Раны и освободить ячейки доспеха, но эти варианты здесь не показаны.',
    selectRest: 'Выберите вид отдыха',
    short: 'Короткий отдых',
    long: 'Долгий отдых',
    session: 'Отдых между сессиями',
    autoRolls: 'Бросать кубики автоматически',
    firstMove: 'Первый ход отдыха',
    secondMove: 'Второй ход отдыха',
    shortClearHealth: 'Снять с себя 1к4+{{tier}} Ран',
    longClearHealth: 'Снять с себя все Раны',
    shortClearStress: 'Снять 1к4+{{tier}} Стресса',
    longClearStress: 'Снять весь Стресс',
    shortClearArmorSlots: 'Освободить 1к4+{{tier}} ячеек доспеха',
    longClearArmorSlots: 'Освободить все ячейки доспеха',
    gainHope: 'Получить Надежду за подготовку',
    gainDoubleHope: 'Получить 2 Надежды за подготовку вместе с членом отряда',
    workOnProject: 'Работать над проектом',
    projectRolls: 'Бросать проверки проекта против сложности',
    difficulty: 'Сложность проверки прогресса',
    projectProgress: 'Прогресс проекта',
    makeRest: 'Отдохнуть',
    healthRoll: 'Снятие Ран, бросок {{roll}}, результат - {{result}}',
    stressRoll: 'Снятие Стресса, бросок {{roll}}, результат - {{result}}',
    armorRoll: 'Освобождение ячеек доспеха, бросок {{roll}}, результат - {{result}}',
    projectRoll: 'Прогресс проекта {{result}}',
    dualityRoll: '{{total}} ({{duality}})',
    crit: 'крит',
    hope: 'Надежда',
    fear: 'Страх',
    restCompleted: 'Отдых завершён',
    projects: 'Проекты',
    addProject: 'ДОБАВИТЬ ПРОЕКТ',
    projectTitle: 'Название проекта',
    projectDescription: 'Описание проекта',
    markdownHint: 'В описании можно использовать Markdown',
    projectComplexity: 'Сложность проекта',
    cancel: 'Отмена',
    save: 'Сохранить',
    completed: ' (Завершён)',
    progress: 'Прогресс проекта',
    editProject: 'Изменить проект',
    deleteProject: 'Удалить проект',
  },
  es: {
    restText:
      'Durante el descanso puedes mover cartas de dominio entre tu equipamiento y tu reserva sin coste y luego elegir dos veces de la lista de movimientos de descanso. También puedes ayudar a tus compañeros a quitar Puntos de Golpe y espacios de armadura, pero esas opciones no se muestran aquí.',
    selectRest: 'Elige el tipo de descanso',
    short: 'Descanso corto',
    long: 'Descanso largo',
    session: 'Descanso entre sesiones',
    autoRolls: 'Tirar automáticamente',
    firstMove: 'Primer movimiento de descanso',
    secondMove: 'Segundo movimiento de descanso',
    shortClearHealth: 'Quitarte 1d4+{{tier}} Puntos de Golpe',
    longClearHealth: 'Quitarte todos los Puntos de Golpe',
    shortClearStress: 'Quitar 1d4+{{tier}} de Estrés',
    longClearStress: 'Quitar todo el Estrés',
    shortClearArmorSlots: 'Quitar 1d4+{{tier}} espacios de armadura de tu armadura',
    longClearArmorSlots: 'Quitar todos los espacios de armadura de tu armadura',
    gainHope: 'Ganar una Esperanza por prepararte',
    gainDoubleHope: 'Ganar 2 de Esperanza por prepararte con un compañero',
    workOnProject: 'Trabajar en un proyecto',
    projectRolls: 'Tirar por el proyecto contra una dificultad',
    difficulty: 'Dificultad de la prueba de progreso',
    projectProgress: 'Progreso del proyecto',
    makeRest: 'Descansar',
    healthRoll: 'Quitar Puntos de Golpe, tirada {{roll}}, resultado - {{result}}',
    stressRoll: 'Quitar Estrés, tirada {{roll}}, resultado - {{result}}',
    armorRoll: 'Quitar espacios de armadura, tirada {{roll}}, resultado - {{result}}',
    projectRoll: 'Progreso del proyecto {{result}}',
    dualityRoll: '{{total}} con {{duality}}',
    crit: 'crítico',
    hope: 'Esperanza',
    fear: 'Miedo',
    restCompleted: 'El descanso ha terminado',
    projects: 'Proyectos',
    addProject: 'AÑADIR PROYECTO',
    projectTitle: 'Título del proyecto',
    projectDescription: 'Descripción del proyecto',
    markdownHint: 'Puedes usar Markdown en la descripción',
    projectComplexity: 'Complejidad del proyecto',
    cancel: 'Cancelar',
    save: 'Guardar',
    completed: ' (Completado)',
    progress: 'Progreso del proyecto',
    editProject: 'Editar proyecto',
    deleteProject: 'Eliminar proyecto',
  },
};

export type RestTexts = Readonly<Record<Key, string>>;

export function useRestTexts() {
  const { locale } = useLocalization();
  return () => localized(restTexts, locale());
}
