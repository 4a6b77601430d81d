import type { ComponentTexts } from '../i18n/localized';

type ListText =
  | 'delete'
  | 'reset'
  | 'pdf'
  | 'menu'
  | 'characterId'
  | 'deleteCharacterTitle'
  | 'deleteCharacterConfirm'
  | 'resetCharacterTitle'
  | 'resetCharacterConfirm1'
  | 'resetCharacterConfirm2'
  | 'filters';

/** Texts of the characters list, its item menu and its two confirmation dialogs. */
export const listTexts: ComponentTexts<ListText> = {
  en: {
    delete: 'Delete',
    reset: 'Reset',
    pdf: 'PDF',
    menu: 'Actions',
    characterId: 'Character id',
    deleteCharacterTitle: 'Deleting character',
    deleteCharacterConfirm: 'Are you sure need to remove this character?',
    resetCharacterTitle: 'Reseting character',
    resetCharacterConfirm1: 'Are you sure need to reset this character to 1 level?',
    resetCharacterConfirm2: "Only character's equipment will not be reset.",
    filters: 'Systems',
  },
  ru: {
    delete: 'Удалить',
    reset: 'Сбросить',
    pdf: 'PDF',
    menu: 'Действия',
    characterId: 'Номер персонажа',
    deleteCharacterTitle: 'Удаление персонажа',
    deleteCharacterConfirm: 'Вы уверены, что хотите удалить этого персонажа?',
    resetCharacterTitle: 'Сброс персонажа',
    resetCharacterConfirm1: 'Вы уверены, что хотите сбросить этого персонажа до 1 уровня?',
    resetCharacterConfirm2: 'Не будет сброшено только снаряжение персонажа.',
    filters: 'Системы',
  },
  es: {
    delete: 'Eliminar',
    reset: 'Reiniciar',
    pdf: 'PDF',
    menu: 'Acciones',
    characterId: 'Id del personaje',
    deleteCharacterTitle: 'Eliminando personaje',
    deleteCharacterConfirm: '¿Seguro que quieres eliminar este personaje?',
    resetCharacterTitle: 'Reiniciando personaje',
    resetCharacterConfirm1: '¿Seguro que quieres reiniciar este personaje al nivel 1?',
    resetCharacterConfirm2: 'Solo el equipo del personaje no se reiniciará.',
    filters: 'Sistemas',
  },
};
