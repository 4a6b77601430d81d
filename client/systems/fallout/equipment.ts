import type { LocalizedText } from '../../i18n/localized';
import type { EquipmentSettings } from '../../sheet/equipment/equipmentBlock';
import type { ItemFilter } from '../../sheet/equipment/types';

const groups: ReadonlyArray<readonly [string, LocalizedText]> = [
  ['melee_weapons', { en: 'Melee Weapons', ru: 'Оружие ближнего боя', es: 'Armas cuerpo a cuerpo' }],
  ['small_guns', { en: 'Small Guns', ru: 'Лёгкое огнестрельное', es: 'Armas ligeras' }],
  ['big_guns', { en: 'Big Guns', ru: 'Тяжёлое оружие', es: 'Armas pesadas' }],
  ['energy_weapon', { en: 'Energy Weapon', ru: 'Энергетическое оружие', es: 'Armas de energía' }],
  ['unarmed', { en: 'Unarmed', ru: 'Без оружия', es: 'Sin armas' }],
  ['throwing', { en: 'Throwing', ru: 'Метательное', es: 'Arrojadizas' }],
  ['explosive', { en: 'Explosive', ru: 'Взрывчатка', es: 'Explosivos' }],
  ['athletics', { en: 'Athletics', ru: 'Атлетика', es: 'Atletismo' }],
];

/** Item kinds of weapons: adding one reloads the character, whose attacks it changes. */
export const falloutWeaponKinds: readonly string[] = groups.map(([kind]) => kind);

export const falloutItemFilters: readonly ItemFilter[] = groups.map(([kind, title]) => ({
  title,
  filter: (item) => item.kind.includes(kind),
}));

export const falloutEquipment: EquipmentSettings = {
  itemFilters: falloutItemFilters,
  withWeight: true,
  withPrice: true,
  weaponsKinds: falloutWeaponKinds,
};
