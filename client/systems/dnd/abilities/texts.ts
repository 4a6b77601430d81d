import { useLocalization } from '../../../i18n/Localization';
import type { ComponentTexts } from '../../../i18n/localized';
import { localized } from '../../../i18n/localized';

type Key =
  | 'alignment'
  | 'race'
  | 'subrace'
  | 'species'
  | 'legacy'
  | 'background'
  | 'abilities'
  | 'save'
  | 'checking'
  | 'savingThrow'
  | 'skill'
  | 'skills'
  | 'distributeBoosts'
  | 'levelingBoosts'
  | 'shareBetween'
  | 'shareAny'
  | 'anySkills'
  | 'listSkills'
  | 'settings'
  | 'showBardic'
  | 'heroic'
  | 'heroicWord'
  | 'bardic'
  | 'proficiencyBonus'
  | 'hitDices'
  | 'proficiency'
  | 'expertise';

export const abilityTexts: ComponentTexts<Key> = {
  en: {
    alignment: 'Alignment',
    race: 'Race',
    subrace: 'Subrace',
    species: 'Species',
    legacy: 'Legacy',
    background: 'Background',
    abilities: 'Abilities',
    save: 'Save',
    checking: 'Checking',
    savingThrow: 'Saving Throw',
    skill: 'Skill',
    skills: 'Skills',
    distributeBoosts: 'Distribute 3 points across at least 2 abilities from the list:',
    levelingBoosts: 'You have available ability boosts',
    shareBetween: 'Share boosts between:',
    shareAny: 'Share boosts between any abilities',
    anySkills: 'You can learn any skills, amount - ',
    listSkills: 'You can learn skills from the following list, amount - ',
    settings: 'Settings',
    showBardic: 'Show Bardic inspire',
    heroic: 'Heroic inspiration',
    heroicWord: 'HEROIC',
    bardic: 'Bardic inspiration',
    proficiencyBonus: 'Proficiency bonus',
    hitDices: 'Hit dices',
    proficiency: 'Proficiency',
    expertise: 'Proficiency level',
  },
  ru: {
    alignment: 'Мировоззрение',
    race: 'Раса',
    subrace: 'Подраса',
    species: 'Вид',
    legacy: 'Наследие',
    background: 'Предыстория',
    abilities: 'Характеристики',
    save: 'Спас',
    checking: 'Проверка',
    savingThrow: 'Спасбросок',
    skill: 'Навык',
    skills: 'Навыки',
    distributeBoosts: 'Распределите 3 очка минимум между 2 характеристиками из списка:',
    levelingBoosts: 'Доступно повышений характеристик',
    shareBetween: 'Распределите повышения между:',
    shareAny: 'Распределите повышения между любыми характеристиками',
    anySkills: 'Вы можете изучить любые навыки, количество - ',
    listSkills: 'Вы можете изучить навыки из списка, количество - ',
    settings: 'Настройки',
    showBardic: 'Показывать бардовское вдохновение',
    heroic: 'Героическое вдохновение',
    heroicWord: 'ГЕРОИЗМ',
    bardic: 'Бардовское вдохновение',
    proficiencyBonus: 'Бонус мастерства',
    hitDices: 'Кости хитов',
    proficiency: 'Владение',
    expertise: 'Уровень владения',
  },
  es: {
    alignment: 'Alineamiento',
    race: 'Raza',
    subrace: 'Subraza',
    species: 'Especie',
    legacy: 'Linaje',
    background: 'Trasfondo',
    abilities: 'Características',
    save: 'Salv.',
    checking: 'Prueba',
    savingThrow: 'Tirada de salvación',
    skill: 'Habilidad',
    skills: 'Habilidades',
    distributeBoosts: 'Reparte 3 puntos entre al menos 2 características de la lista:',
    levelingBoosts: 'Tienes mejoras de característica disponibles',
    shareBetween: 'Reparte las mejoras entre:',
    shareAny: 'Reparte las mejoras entre cualquier característica',
    anySkills: 'Puedes aprender cualquier habilidad, cantidad - ',
    listSkills: 'Puedes aprender habilidades de la siguiente lista, cantidad - ',
    settings: 'Ajustes',
    showBardic: 'Mostrar inspiración bárdica',
    heroic: 'Inspiración heroica',
    heroicWord: 'HEROICA',
    bardic: 'Inspiración bárdica',
    proficiencyBonus: 'Bonificador de competencia',
    hitDices: 'Dados de golpe',
    proficiency: 'Competencia',
    expertise: 'Nivel de competencia',
  },
};

export function useAbilityTexts() {
  const { locale } = useLocalization();
  return () => localized(abilityTexts, locale());
}
