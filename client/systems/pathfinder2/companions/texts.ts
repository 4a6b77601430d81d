import { useLocalization } from '../../../i18n/Localization';
import { type ComponentTexts, type LocalizedText, localized } from '../../../i18n/localized';

type Key =
  | 'petTitle'
  | 'animalTitle'
  | 'petName'
  | 'animalName'
  | 'animalKind'
  | 'caption'
  | 'remove'
  | 'mature'
  | 'attacks'
  | 'attack'
  | 'support'
  | 'abilities'
  | 'savingThrows'
  | 'skills'
  | 'petFeats'
  | 'familiarFeats';

export const companionTexts: ComponentTexts<Key> = {
  en: {
    petTitle: 'Pet/Familiar',
    animalTitle: 'Animal companion',
    petName: "Companion's name",
    animalName: "Animal companion's name",
    animalKind: 'Animal kind',
    caption: 'Caption',
    remove: 'Remove companion',
    mature: 'Mature',
    attacks: 'Attacks',
    attack: 'Attack',
    support: 'Support',
    abilities: 'Abilities',
    savingThrows: 'Saving throws',
    skills: 'Skills',
    petFeats: 'Pets feats',
    familiarFeats: 'Familiar feats',
  },
  ru: {
    petTitle: 'Питомец/Фамильяр',
    animalTitle: 'Животное-компаньон',
    petName: 'Имя компаньона',
    animalName: 'Имя животного-компаньона',
    animalKind: 'Вид животного',
    caption: 'Описание',
    remove: 'Удалить компаньона',
    mature: 'Повзрослеть',
    attacks: 'Атаки',
    attack: 'Атака',
    support: 'Поддержка',
    abilities: 'Характеристики',
    savingThrows: 'Спасброски',
    skills: 'Навыки',
    petFeats: 'Способности питомца',
    familiarFeats: 'Способности фамильяра',
  },
  es: {
    petTitle: 'Mascota/Familiar',
    animalTitle: 'Compañero animal',
    petName: 'Nombre del compañero',
    animalName: 'Nombre del compañero animal',
    animalKind: 'Tipo de animal',
    caption: 'Descripción',
    remove: 'Eliminar compañero',
    mature: 'Madurar',
    attacks: 'Ataques',
    attack: 'Ataque',
    support: 'Apoyo',
    abilities: 'Características',
    savingThrows: 'Tiradas de salvación',
    skills: 'Habilidades',
    petFeats: 'Dotes de mascota',
    familiarFeats: 'Dotes de familiar',
  },
};

export function useCompanionTexts() {
  const { locale } = useLocalization();
  return () => localized(companionTexts, locale());
}

const named = (en: string, ru: string, es: string): LocalizedText => ({ en, ru, es });

/** The animal kinds a companion may be made of, in the order the select lists them. */
export const animalKinds: Readonly<Record<string, LocalizedText>> = {
  ape: named('Ape', 'Обезьяна', 'Simio'),
  arboreal_sapling: named('Arboreal Sapling', 'Древесный росток', 'Retoño arbóreo'),
  badger: named('Badger', 'Барсук', 'Tejón'),
  bat: named('Bat', 'Летучая мышь', 'Murciélago'),
  bear: named('Bear', 'Медведь', 'Oso'),
  bird: named('Bird', 'Птица', 'Ave'),
  boar: named('Boar', 'Кабан', 'Jabalí'),
  cat: named('Cat', 'Кошка', 'Felino'),
  crocodile: named('Crocodile', 'Крокодил', 'Cocodrilo'),
  dromaeosaur: named('Dromaeosaur', 'Дромеозавр', 'Dromeosaurio'),
  horse: named('Horse', 'Лошадь', 'Caballo'),
  riding_drake: named('Riding Drake', 'Ездовой дрейк', 'Draco de monta'),
  scorpion: named('Scorpion', 'Скорпион', 'Escorpión'),
  shark: named('Shark', 'Акула', 'Tiburón'),
  snake: named('Snake', 'Змея', 'Serpiente'),
  wolf: named('Wolf', 'Волк', 'Lobo'),
};

export const animalAges: Readonly<Record<string, LocalizedText>> = {
  young: named('Young animal', 'Молодое животное', 'Animal joven'),
  mature: named('Mature animal', 'Взрослое животное', 'Animal maduro'),
};

export const animalSizes: Readonly<Record<string, LocalizedText>> = {
  small: named('Small size', 'Маленький размер', 'Tamaño pequeño'),
  medium: named('Medium size', 'Средний размер', 'Tamaño mediano'),
  large: named('Large size', 'Большой размер', 'Tamaño grande'),
};
