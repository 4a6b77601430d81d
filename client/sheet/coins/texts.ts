import type { ComponentTexts } from '../../i18n/localized';

type Key = 'measure' | 'amount' | 'negative' | 'tooMuch' | 'badAmount' | 'add' | 'remove' | 'title';

export const coinsTexts: ComponentTexts<Key> = {
  en: {
    title: 'Money',
    measure: 'Change measure',
    amount: 'Amount',
    negative: 'Money can not be negative',
    tooMuch: 'Too much money :)',
    badAmount: 'Amount should be a whole number above 0',
    add: 'Add money',
    remove: 'Remove money',
  },
  ru: {
    title: 'Деньги',
    measure: 'Единица',
    amount: 'Количество',
    negative: 'Денег не может быть меньше нуля',
    tooMuch: 'Слишком много денег :)',
    badAmount: 'Количество должно быть целым числом больше 0',
    add: 'Добавить деньги',
    remove: 'Убрать деньги',
  },
  es: {
    title: 'Dinero',
    measure: 'Cambiar unidad',
    amount: 'Cantidad',
    negative: 'El dinero no puede ser negativo',
    tooMuch: 'Demasiado dinero :)',
    badAmount: 'La cantidad debe ser un número entero mayor que 0',
    add: 'Añadir dinero',
    remove: 'Quitar dinero',
  },
};
