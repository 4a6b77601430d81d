import type { ComponentTexts } from '../../i18n/localized';

type Key =
  | 'addModificator'
  | 'active'
  | 'disabled'
  | 'name'
  | 'atLeastOne'
  | 'addBonus'
  | 'target'
  | 'type'
  | 'value'
  | 'static'
  | 'dynamic'
  | 'add'
  | 'set'
  | 'noVariables'
  | 'allVariables'
  | 'removeRow'
  | 'removeBonus'
  | 'addTarget'
  | 'cancel'
  | 'save';

// "Static", "Dynamic", "Add" and "Set" have no Spanish names of their own: Spanish readers see the English ones.
export const bonusTexts: ComponentTexts<Key> = {
  en: {
    addModificator: 'Add modificator',
    active: 'Modificator is active',
    disabled: 'Modificator is disabled',
    name: "Modificator's name",
    atLeastOne: 'At least one modificator should be present',
    addBonus: 'Add bonus',
    target: "Modify's target",
    type: "Modify's type",
    value: "Modify's value",
    static: 'Static',
    dynamic: 'Dynamic',
    add: 'Add',
    set: 'Set',
    noVariables: 'Variables are not available',
    allVariables: 'You can use all available variables for formula',
    removeRow: 'Remove modificator',
    removeBonus: 'Delete bonus',
    addTarget: 'Add target',
    cancel: 'Cancel',
    save: 'Save',
  },
  ru: {
    addModificator: 'Добавить модификатор',
    active: 'Модификатор активен',
    disabled: 'Модификатор отключён',
    name: 'Название модификатора',
    atLeastOne: 'Должен быть указан хотя бы один модификатор',
    addBonus: 'Добавить бонус',
    target: 'Цель модификатора',
    type: 'Тип модификатора',
    value: 'Значение модификатора',
    static: 'Статичный',
    dynamic: 'Динамический',
    add: 'Добавить',
    set: 'Установить',
    noVariables: 'Переменные недоступны',
    allVariables: 'В формуле можно использовать все доступные переменные',
    removeRow: 'Убрать модификатор',
    removeBonus: 'Удалить бонус',
    addTarget: 'Добавить цель',
    cancel: 'Отмена',
    save: 'Сохранить',
  },
  es: {
    addModificator: 'Añadir modificador',
    active: 'El modificador está activo',
    disabled: 'El modificador está desactivado',
    name: 'Nombre del modificador',
    atLeastOne: 'Debe haber al menos un modificador',
    addBonus: 'Añadir bonificación',
    target: 'Objetivo del modificador',
    type: 'Tipo del modificador',
    value: 'Valor del modificador',
    static: 'Static',
    dynamic: 'Dynamic',
    add: 'Add',
    set: 'Set',
    noVariables: 'No hay variables disponibles',
    allVariables: 'Puedes usar todas las variables disponibles en la fórmula',
    removeRow: 'Quitar modificador',
    removeBonus: 'Eliminar bonificación',
    addTarget: 'Añadir objetivo',
    cancel: 'Cancelar',
    save: 'Guardar',
  },
};
