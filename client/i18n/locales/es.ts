import type { DictionaryTree } from '../dictionary';

const es = {
  loading: 'Cargando',
  create: 'Crear',
  back: 'Atrás',
  save: 'Guardar',
  find: 'Buscar',
  saving: 'Guardando',
  cancel: 'Cancelar',
  copy: 'Copiar',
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
      allFilter: 'Todos',
    },
  },
} satisfies DictionaryTree;

export default es;
