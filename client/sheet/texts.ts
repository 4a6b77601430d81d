import type { ComponentTexts } from '../i18n/localized';

type Key =
  | 'skip'
  | 'nextStep'
  | 'finish'
  | 'showRight'
  | 'showLeft'
  | 'selectAvatar'
  | 'avatarLink'
  | 'squareNote'
  | 'heritageName'
  | 'communityName'
  | 'fileTooLarge'
  | 'guide';

/** Texts of the sheet frame, the guide and the avatar form. */
export const sheetTexts: ComponentTexts<Key> = {
  en: {
    skip: 'Skip',
    nextStep: 'Next step',
    finish: 'Finish',
    showRight: 'Show the other tabs',
    showLeft: 'Back to the main tab',
    selectAvatar: 'Select avatar file',
    avatarLink: 'or paste link to image',
    squareNote: 'Image will be converted to square format',
    heritageName: 'Mixed ancestry name',
    communityName: 'Community name',
    fileTooLarge: 'File size should be less than 1 MB',
    guide: 'Guide',
  },
  ru: {
    skip: 'Пропустить',
    nextStep: 'Следующий шаг',
    finish: 'Завершить',
    showRight: 'Показать остальные вкладки',
    showLeft: 'Назад к главной вкладке',
    selectAvatar: 'Выберите файл аватара',
    avatarLink: 'или вставьте ссылку на изображение',
    squareNote: 'Изображение будет приведено к квадратному формату',
    heritageName: 'Название смешанного происхождения',
    communityName: 'Название общины',
    fileTooLarge: 'Размер файла должен быть меньше 1 МБ',
    guide: 'Подсказка',
  },
  es: {
    skip: 'Omitir',
    nextStep: 'Siguiente paso',
    finish: 'Terminar',
    showRight: 'Mostrar las otras pestañas',
    showLeft: 'Volver a la pestaña principal',
    selectAvatar: 'Selecciona el archivo del avatar',
    avatarLink: 'o pega el enlace a una imagen',
    squareNote: 'La imagen se convertirá a formato cuadrado',
    heritageName: 'Nombre de la ascendencia mixta',
    communityName: 'Nombre de la comunidad',
    fileTooLarge: 'El archivo debe pesar menos de 1 MB',
    guide: 'Guía',
  },
};
