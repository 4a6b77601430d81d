import type { DictionaryTree } from '../dictionary';

const ru = {
  loading: 'Загрузка',
  create: 'Создать',
  back: 'Назад',
  save: 'Сохранить',
  find: 'Найти',
  saving: 'Сохранение',
  cancel: 'Отмена',
  copy: 'Копировать',
  pages: {
    characterNavigation: {
      dnd5: 'D&D 5',
      dnd2024: 'D&D 2024',
      pathfinder2: 'Pathfinder 2',
      daggerheart: 'Daggerheart',
      dc20: 'DC20',
      fate: 'Fate',
      cosmere: 'Cosmere',
      fallout: 'Fallout 2D20',
      cthulhu7: 'Call of Cthulhu 7',
      allFilter: 'Все',
    },
  },
} satisfies DictionaryTree;

export default ru;
