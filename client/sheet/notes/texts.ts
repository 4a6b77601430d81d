import type { ComponentTexts } from '../../i18n/localized';

type Key = 'addNote' | 'title' | 'text' | 'markdownHint' | 'edit' | 'remove';

export const notesTexts: ComponentTexts<Key> = {
  en: {
    addNote: 'Add new note',
    title: 'Title',
    text: 'Note text',
    markdownHint: 'You can use Markdown for editing description',
    edit: 'Edit note',
    remove: 'Delete note',
  },
  ru: {
    addNote: 'Добавить заметку',
    title: 'Заголовок',
    text: 'Текст заметки',
    markdownHint: 'Для оформления текста можно использовать Markdown',
    edit: 'Редактировать заметку',
    remove: 'Удалить заметку',
  },
  es: {
    addNote: 'Añadir nota',
    title: 'Título',
    text: 'Texto de la nota',
    markdownHint: 'Puedes usar Markdown para dar formato a la descripción',
    edit: 'Editar nota',
    remove: 'Eliminar nota',
  },
};
