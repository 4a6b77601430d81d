import { useLocalization } from '../../../i18n/Localization';
import { type ComponentTexts, localized } from '../../../i18n/localized';

type Key =
  | 'loadoutLimit'
  | 'added'
  | 'onlyAvailable'
  | 'spell'
  | 'ability'
  | 'grimoire'
  | 'level'
  | 'toVault'
  | 'toLoadout'
  | 'recallCost'
  | 'remove'
  | 'add'
  | 'owned'
  | 'loadoutDomains';

export const domainCardTexts: ComponentTexts<Key> = {
  en: {
    loadoutLimit: 'Loadout limit',
    added: 'Domain card is added',
    onlyAvailable: 'Only available',
    spell: 'Spell',
    ability: 'Ability',
    grimoire: 'Grimoire',
    level: 'Level',
    toVault: 'Move to the vault:',
    toLoadout: 'Move to the loadout:',
    recallCost: 'recall cost',
    remove: 'Remove',
    add: 'Add',
    owned: 'already taken',
    loadoutDomains: 'Loadout cards per domain',
  },
  ru: {
    loadoutLimit: 'Лимит набора',
    added: 'Карта домена добавлена',
    onlyAvailable: 'Только доступные',
    spell: 'Заклинание',
    ability: 'Способность',
    grimoire: 'Гримуар',
    level: 'ур.',
    toVault: 'Убрать в хранилище:',
    toLoadout: 'Взять в набор:',
    recallCost: 'цена возврата',
    remove: 'Удалить',
    add: 'Добавить',
    owned: 'уже взята',
    loadoutDomains: 'Карты набора по доменам',
  },
  es: {
    loadoutLimit: 'Límite de cartas equipadas',
    added: 'Carta de dominio añadida',
    onlyAvailable: 'Solo disponibles',
    spell: 'Conjuro',
    ability: 'Habilidad',
    grimoire: 'Grimorio',
    level: 'Nivel',
    toVault: 'Pasar a la bóveda:',
    toLoadout: 'Pasar a las equipadas:',
    recallCost: 'coste de recuperación',
    remove: 'Quitar',
    add: 'Añadir',
    owned: 'ya elegida',
    loadoutDomains: 'Cartas equipadas por dominio',
  },
};

export type DomainCardTexts = (typeof domainCardTexts)['en'];

export function useDomainCardTexts() {
  const { locale } = useLocalization();
  return () => localized(domainCardTexts, locale());
}

/** The label of a card type; a type this client does not know shows as the service wrote it. */
export function typeLabel(texts: DomainCardTexts, type: string): string {
  if (type === 'spell') return texts.spell;
  if (type === 'ability') return texts.ability;
  if (type === 'grimoire') return texts.grimoire;
  return type;
}
