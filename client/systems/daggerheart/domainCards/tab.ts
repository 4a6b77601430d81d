import type { DiceOperations } from '../../../dice/roller';
import type { LocalizedText } from '../../../i18n/localized';
import type { TabDefinition } from '../../../sheet/types';
import { DomainCards } from './DomainCards';

const domainCardsHelp: LocalizedText = {
  en: "To start, look at all the level 1 cards from your class's two domains and choose two cards. You can take one from each domain or two from a single domain.",
  ru: 'Для начала просмотрите все карты 1-го уровня из двух доменов вашего класса и выберите две карты. Можно взять по одной из каждого домена или обе из одного.',
  es: 'Para empezar, mira todas las cartas de nivel 1 de los dos dominios de tu clase y elige dos. Puedes tomar una de cada dominio o las dos de un mismo dominio.',
};

export const domainCardsTab: TabDefinition<DiceOperations> = {
  guide: { step: 4, help: domainCardsHelp, nextTab: 'classLevels' },
  blocks: [{ key: 'DaggerheartDomainCards', component: DomainCards }],
};
