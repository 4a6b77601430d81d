import { useLocalization } from '../../../i18n/Localization';
import { type ComponentTexts, localized } from '../../../i18n/localized';

type Key =
  | 'info'
  | 'heritage'
  | 'community'
  | 'traits'
  | 'trait'
  | 'stats'
  | 'proficiency'
  | 'evasion'
  | 'armorScore'
  | 'settings'
  | 'showRallyDice'
  | 'rallyDice'
  | 'health'
  | 'thresholds'
  | 'minorDamage'
  | 'majorDamage'
  | 'severeDamage'
  | 'markOne'
  | 'markTwo'
  | 'markThree'
  | 'armorSlots'
  | 'healthTrack'
  | 'stress'
  | 'hope'
  | 'scarredHope'
  | 'stances'
  | 'availableStances'
  | 'activeStance'
  | 'noStance'
  | 'scars'
  | 'addScar'
  | 'newScar'
  | 'scarPlaceholder'
  | 'remove';

export const coreTexts: ComponentTexts<Key> = {
  en: {
    info: 'Character',
    heritage: 'Heritage',
    community: 'Community',
    traits: 'Traits',
    trait: 'Trait',
    stats: 'Defence',
    proficiency: 'Proficiency',
    evasion: 'Evasion',
    armorScore: 'Armor Score',
    settings: 'Settings',
    showRallyDice: 'Show Rally Dice',
    rallyDice: 'Rally Dice',
    health: 'Health and damage',
    thresholds: 'Damage thresholds',
    minorDamage: 'Minor damage',
    majorDamage: 'Major damage',
    severeDamage: 'Severe damage',
    markOne: 'Mark 1 H',
    markTwo: 'Mark 2 H',
    markThree: 'Mark 3 H',
    armorSlots: 'Armor Slots',
    healthTrack: 'Health',
    stress: 'Stress',
    hope: 'Hope',
    scarredHope: 'Hope lost to a scar',
    stances: 'Stances',
    availableStances: 'Available stances',
    activeStance: 'Active stance',
    noStance: 'No stance',
    scars: 'Scars',
    addScar: 'Add scar',
    newScar: 'New scar description',
    scarPlaceholder: 'Max hope will automatically decrease by 1 for each scar.',
    remove: 'Remove',
  },
  ru: {
    info: 'Персонаж',
    heritage: 'Происхождение',
    community: 'Община',
    traits: 'Характеристики',
    trait: 'Характеристика',
    stats: 'Защита',
    proficiency: 'Мастерство',
    evasion: 'Уклонение',
    armorScore: 'Показатель брони',
    settings: 'Настройки',
    showRallyDice: 'Показывать кость сплочения',
    rallyDice: 'Кость сплочения',
    health: 'Здоровье и урон',
    thresholds: 'Пороги урона',
    minorDamage: 'Лёгкий урон',
    majorDamage: 'Серьёзный урон',
    severeDamage: 'Тяжёлый урон',
    markOne: 'Отметьте 1 З',
    markTwo: 'Отметьте 2 З',
    markThree: 'Отметьте 3 З',
    armorSlots: 'Ячейки брони',
    healthTrack: 'Здоровье',
    stress: 'Стресс',
    hope: 'Надежда',
    scarredHope: 'Надежда, утраченная из-за шрама',
    stances: 'Стойки',
    availableStances: 'Доступные стойки',
    activeStance: 'Активная стойка',
    noStance: 'Без стойки',
    scars: 'Шрамы',
    addScar: 'Добавить шрам',
    newScar: 'Описание нового шрама',
    scarPlaceholder: 'Максимум надежды автоматически уменьшится на 1 за каждый шрам.',
    remove: 'Удалить',
  },
  es: {
    info: 'Personaje',
    heritage: 'Herencia',
    community: 'Comunidad',
    traits: 'Rasgos',
    trait: 'Rasgo',
    stats: 'Defensa',
    proficiency: 'Competencia',
    evasion: 'Evasión',
    armorScore: 'Puntuación de armadura',
    settings: 'Ajustes',
    showRallyDice: 'Mostrar dado de reagrupación',
    rallyDice: 'Dado de reagrupación',
    health: 'Salud y daño',
    thresholds: 'Umbrales de daño',
    minorDamage: 'Daño menor',
    majorDamage: 'Daño mayor',
    severeDamage: 'Daño grave',
    markOne: 'Marca 1 PG',
    markTwo: 'Marca 2 PG',
    markThree: 'Marca 3 PG',
    armorSlots: 'Casillas de armadura',
    healthTrack: 'Salud',
    stress: 'Estrés',
    hope: 'Esperanza',
    scarredHope: 'Esperanza perdida por una cicatriz',
    stances: 'Posturas',
    availableStances: 'Posturas disponibles',
    activeStance: 'Postura activa',
    noStance: 'Sin postura',
    scars: 'Cicatrices',
    addScar: 'Añadir cicatriz',
    newScar: 'Descripción de la nueva cicatriz',
    scarPlaceholder: 'La esperanza máxima se reducirá automáticamente en 1 por cada cicatriz.',
    remove: 'Quitar',
  },
};

export function useCoreTexts() {
  const { locale } = useLocalization();
  return () => localized(coreTexts, locale());
}
