import type { LocalizedText } from '../i18n/localized';

/** Help of the guide steps that several systems share. */
export const equipmentStepHelp: LocalizedText = {
  en: 'Here you can select equipment for your character.',
  ru: 'Здесь вы можете выбрать снаряжение для своего персонажа.',
  es: 'Aquí puedes elegir el equipo de tu personaje.',
};

export const levelingStepHelp: LocalizedText = {
  en: 'In the future on this tab you can level up your character.',
  ru: 'В дальнейшем на этой вкладке вы сможете повышать уровень персонажа.',
  es: 'Más adelante, en esta pestaña podrás subir de nivel a tu personaje.',
};
