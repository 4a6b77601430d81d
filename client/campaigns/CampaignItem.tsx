import { createSignal, Show } from 'solid-js';
import { DotsIcon } from '../characters/icons';
import type { DictionaryKey } from '../i18n/dictionary';
import { useLocalization } from '../i18n/Localization';
import { localized } from '../i18n/localized';
import { clickOutside } from '../ui/clickOutside';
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
  const [menuOpen, setMenuOpen] = createSignal(false);

  return (
    <li class="campaign-item" classList={{ active: props.active }} aria-current={props.active || undefined}>
      <button type="button" class="campaign-open" onClick={() => props.onOpen()}>
        <span class="campaign-name">{props.campaign.name}</span>
        <span class="campaign-system">
          {t(`pages.characterNavigation.${props.campaign.provider}` as DictionaryKey)}
        </span>
      </button>
      <div class="campaign-menu" ref={(element) => clickOutside(element, () => setMenuOpen(false))}>
        <button
          type="button"
          class="icon-button campaign-menu-button"
          aria-label={`${own().menu}: ${props.campaign.name}`}
          aria-haspopup="menu"
          aria-expanded={menuOpen()}
          onClick={() => setMenuOpen(!menuOpen())}
        >
          <DotsIcon />
        </button>
        <Show when={menuOpen()}>
          <div class="campaign-menu-list" role="menu">
            <button
              type="button"
              role="menuitem"
              class="campaign-menu-entry"
              onClick={() => {
                setMenuOpen(false);
                props.onDelete();
              }}
            >
              {t('pages.campaignsPage.onDeleteCampaign')}
            </button>
          </div>
        </Show>
      </div>
    </li>
  );
}
