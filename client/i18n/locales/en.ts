import type { DictionaryTree } from '../dictionary';

const en = {
  loading: 'Loading screen',
  create: 'Create',
  back: 'Back',
  save: 'Save',
  find: 'Find',
  saving: 'Saving',
  cancel: 'Cancel',
  copy: 'Copy',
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
      allFilter: 'All',
    },
  },
} satisfies DictionaryTree;

export default en;
