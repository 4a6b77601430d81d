import type { ComponentTexts } from '../i18n/localized';

type CampaignText =
  | 'menu'
  | 'delete'
  | 'campaignId'
  | 'filters'
  | 'remove'
  | 'pdf'
  | 'members'
  | 'joinWith'
  | 'rolls'
  | 'unavailable';

/** Texts of the campaign screens that the shared dictionary does not hold. */
export const campaignTexts: ComponentTexts<CampaignText> = {
  en: {
    menu: 'Actions',
    delete: 'Delete',
    campaignId: 'Campaign ID',
    filters: 'Systems',
    remove: 'Remove {{name}} from the campaign',
    pdf: 'PDF',
    members: 'Characters of the campaign',
    joinWith: 'Join with {{name}}',
    rolls: 'Rolls of the campaign',
    unavailable: 'Could not connect to the live rolls of the campaign',
  },
  ru: {
    menu: 'Действия',
    delete: 'Удалить',
    campaignId: 'ID кампании',
    filters: 'Системы',
    remove: 'Убрать {{name}} из кампании',
    pdf: 'PDF',
    members: 'Персонажи кампании',
    joinWith: 'Присоединиться персонажем {{name}}',
    rolls: 'Броски кампании',
    unavailable: 'Не удалось подключиться к броскам кампании в реальном времени',
  },
  es: {
    menu: 'Acciones',
    delete: 'Eliminar',
    campaignId: 'ID de la campaña',
    filters: 'Sistemas',
    remove: 'Quitar a {{name}} de la campaña',
    pdf: 'PDF',
    members: 'Personajes de la campaña',
    joinWith: 'Unirse con {{name}}',
    rolls: 'Tiradas de la campaña',
    unavailable: 'No se pudo conectar con las tiradas en directo de la campaña',
  },
};
