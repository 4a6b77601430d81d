import type { DictionaryKey } from '../i18n/dictionary';
import { useLocalization } from '../i18n/Localization';
import { localized } from '../i18n/localized';
import { ListItem } from '../ui/list/ListItem';
import type { CampaignRecord } from './campaign';
import { campaignTexts } from './texts';

export interface CampaignItemProps {
  campaign: CampaignRecord;
  active: boolean;
  onOpen: () => void;
  onDelete: () => void;
}

export function CampaignItem(props: CampaignItemProps) {
  const { t, locale } = useLocalization();
  const own = () => localized(campaignTexts, locale());

  return (
    <ListItem
      kind="campaign"
      active={props.active}
      menuLabel={`${own().menu}: ${props.campaign.name}`}
      entries={[
        { key: 'delete', label: t('pages.campaignsPage.onDeleteCampaign'), onSelect: props.onDelete },
      ]}
      onOpen={props.onOpen}
    >
      <span class="list-item-name campaign-name">{props.campaign.name}</span>
      <span class="list-item-line campaign-system">
        {t(`pages.characterNavigation.${props.campaign.provider}` as DictionaryKey)}
      </span>
    </ListItem>
  );
}
