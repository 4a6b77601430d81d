import type { ComponentTexts } from '../../i18n/localized';

type Key =
  | 'readyToUse'
  | 'reserve'
  | 'distanceSettings'
  | 'narrative'
  | 'showSquares'
  | 'imperial'
  | 'metric'
  | 'melee'
  | 'veryClose'
  | 'close'
  | 'far'
  | 'veryFar'
  | 'falloutClose'
  | 'falloutMedium'
  | 'falloutLong'
  | 'attacksPerRound'
  | 'customResources'
  | 'name'
  | 'description'
  | 'limit'
  | 'resetDirection'
  | 'resetToZero'
  | 'resetToMax'
  | 'shortRest'
  | 'longRest'
  | 'sessionRest'
  | 'settings'
  | 'newResource'
  | 'edit'
  | 'remove'
  | 'decrease'
  | 'increase'
  | 'cancel'
  | 'save'
  | 'attacks';

export const resourcesTexts: ComponentTexts<Key> = {
  en: {
    attacks: 'Attacks',
    readyToUse: 'Ready to use',
    reserve: 'Reserve',
    distanceSettings: 'Distance settings',
    narrative: 'Narrative distance',
    showSquares: 'Show square distance',
    imperial: 'Imperial distance',
    metric: 'Metric distance',
    melee: 'Melee',
    veryClose: 'V Close',
    close: 'Close',
    far: 'Far',
    veryFar: 'V Far',
    falloutClose: 'Close',
    falloutMedium: 'Medium',
    falloutLong: 'Long',
    attacksPerRound: 'Attks',
    customResources: 'Custom Resources',
    name: 'Name',
    description: 'Description',
    limit: 'Limit',
    resetDirection: 'Reset direction',
    resetToZero: 'Reset to 0',
    resetToMax: 'Reset to max',
    shortRest: 'Short rest',
    longRest: 'Long rest',
    sessionRest: 'Session rest',
    settings: 'Custom resources settings',
    newResource: 'New custom resource',
    edit: 'Edit',
    remove: 'Delete',
    decrease: 'Decrease',
    increase: 'Increase',
    cancel: 'Cancel',
    save: 'Save',
  },
  ru: {
    attacks: 'Атаки',
    readyToUse: 'Готово к использованию',
    reserve: 'Запас',
    distanceSettings: 'Настройки дистанции',
    narrative: 'Повествовательная дистанция',
    showSquares: 'Дистанция в клетках',
    imperial: 'Имперская система',
    metric: 'Метрическая система',
    melee: 'Вплотную',
    veryClose: 'Оч. близко',
    close: 'Близко',
    far: 'Далеко',
    veryFar: 'Оч. далеко',
    falloutClose: 'Близко',
    falloutMedium: 'Средне',
    falloutLong: 'Далеко',
    attacksPerRound: 'Атак',
    customResources: 'Свои ресурсы',
    name: 'Название',
    description: 'Описание',
    limit: 'Лимит',
    resetDirection: 'Сброс',
    resetToZero: 'Сброс до 0',
    resetToMax: 'Сброс до максимума',
    shortRest: 'Короткий отдых',
    longRest: 'Долгий отдых',
    sessionRest: 'Отдых после сессии',
    settings: 'Настройки своих ресурсов',
    newResource: 'Новый ресурс',
    edit: 'Редактировать',
    remove: 'Удалить',
    decrease: 'Уменьшить',
    increase: 'Увеличить',
    cancel: 'Отмена',
    save: 'Сохранить',
  },
  es: {
    attacks: 'Ataques',
    readyToUse: 'Listo para usar',
    reserve: 'Reserva',
    distanceSettings: 'Ajustes de distancia',
    narrative: 'Distancia narrativa',
    showSquares: 'Distancia en casillas',
    imperial: 'Distancia imperial',
    metric: 'Distancia métrica',
    melee: 'Cuerpo a cuerpo',
    veryClose: 'Muy cerca',
    close: 'Cerca',
    far: 'Lejos',
    veryFar: 'Muy lejos',
    falloutClose: 'Corta',
    falloutMedium: 'Media',
    falloutLong: 'Larga',
    attacksPerRound: 'Atqs',
    customResources: 'Recursos propios',
    name: 'Nombre',
    description: 'Descripción',
    limit: 'Límite',
    resetDirection: 'Restablecimiento',
    resetToZero: 'Restablecer a 0',
    resetToMax: 'Restablecer al máximo',
    shortRest: 'Descanso corto',
    longRest: 'Descanso largo',
    sessionRest: 'Descanso de sesión',
    settings: 'Ajustes de recursos propios',
    newResource: 'Nuevo recurso',
    edit: 'Editar',
    remove: 'Eliminar',
    decrease: 'Reducir',
    increase: 'Aumentar',
    cancel: 'Cancelar',
    save: 'Guardar',
  },
};
