import { createEffect, createMemo, createSignal, For, Show } from 'solid-js';
import { sameId } from '../characters/character';
import { PlusIcon } from '../characters/icons';
import { isSuccessReply, replyErrors } from '../core/api';
import { useSession } from '../core/session';
import { useLocalization } from '../i18n/Localization';
import { localized } from '../i18n/localized';
import { TabStrip } from '../layout/TabStrip';
import { Button } from '../ui/Button';
import { LoadingIndicator } from '../ui/LoadingIndicator';
import { createModal } from '../ui/Modal';
import { useNotices } from '../ui/Notices';
import { PageHeader } from '../ui/PageHeader';
import { TextInput } from '../ui/TextInput';
import { deleteCampaign, findCampaign } from './api';
import { CampaignItem } from './CampaignItem';
import { asCampaign, type CampaignRecord } from './campaign';
import { allFilter, campaignFilterKeys } from './filters';
import { campaignTexts } from './texts';

export interface CampaignListViewProps {
  /** Undefined until the list has arrived. */
  campaigns: readonly CampaignRecord[] | undefined;
  setCampaigns: (campaigns: CampaignRecord[]) => void;
  onNew: () => void;
}

/** Pages that show one campaign, whose item the list highlights. */
const campaignPages = ['campaign', 'campaignJoin'];

export function CampaignListView(props: CampaignListViewProps) {
  const { state, navigate } = useSession();
  const { t, locale } = useLocalization();
  const { renderAlerts } = useNotices();
  const own = () => localized(campaignTexts, locale());
  const [filter, setFilter] = createSignal(allFilter);
  const [searchText, setSearchText] = createSignal('');
  const [markedForDeletion, setMarkedForDeletion] = createSignal<CampaignRecord>();
  const dialog = createModal();

  const keys = createMemo(() => campaignFilterKeys(props.campaigns ?? []));
  // A filter whose last campaign is gone would leave an empty list behind a missing tab.
  createEffect(() => {
    if (!keys().includes(filter())) setFilter(allFilter);
  });
  const shown = () =>
    (props.campaigns ?? []).filter((campaign) => filter() === allFilter || campaign.provider === filter());

  const isOpen = (campaign: CampaignRecord) =>
    state.activePage !== null &&
    campaignPages.includes(state.activePage) &&
    sameId(state.activePageParams.id, campaign.id);

  const closeDialog = () => {
    dialog.closeModal();
    setMarkedForDeletion(undefined);
  };

  const confirmDelete = async () => {
    const campaign = markedForDeletion();
    if (!campaign) return;
    const reply = await deleteCampaign(state.accessToken, campaign.id);
    if (!isSuccessReply(reply)) {
      renderAlerts(replyErrors(reply));
      return;
    }
    props.setCampaigns((props.campaigns ?? []).filter((item) => !sameId(item.id, campaign.id)));
    // A page left open on the deleted campaign would only fail from now on.
    if (isOpen(campaign)) navigate(null, {});
    closeDialog();
  };

  const find = async () => {
    const id = searchText().trim();
    if (id === '' || (props.campaigns ?? []).some((campaign) => String(campaign.id) === id)) return;
    const reply = await findCampaign(state.accessToken, id);
    const campaign = isSuccessReply(reply) ? asCampaign(reply.campaign) : undefined;
    if (!campaign) {
      renderAlerts(replyErrors(reply));
      return;
    }
    props.setCampaigns([...(props.campaigns ?? []), campaign]);
  };

  return (
    <div class="campaigns-list-view">
      <PageHeader title={t('pages.campaignsPage.title')} />
      <TabStrip
        id="campaigns-filter"
        tabsList={keys()}
        activeTab={filter()}
        setActiveTab={setFilter}
        label={own().filters}
      />
      <Show when={props.campaigns} fallback={<LoadingIndicator />}>
        <Show
          when={shown().length > 0}
          fallback={<p class="campaigns-empty">{t('pages.campaignsPage.noCampaigns')}</p>}
        >
          <ul class="campaigns-list">
            <For each={shown()}>
              {(campaign) => (
                <CampaignItem
                  campaign={campaign}
                  active={isOpen(campaign)}
                  onOpen={() => navigate('campaign', { id: campaign.id })}
                  onDelete={() => {
                    setMarkedForDeletion(campaign);
                    dialog.openModal();
                  }}
                />
              )}
            </For>
          </ul>
        </Show>
        <div class="campaigns-find">
          <Button size="small" busy onClick={find}>
            {t('find')}
          </Button>
          <TextInput
            value={searchText()}
            placeholder={own().campaignId}
            size="small"
            onInput={setSearchText}
            onEnter={() => void find()}
          />
        </div>
        <button
          type="button"
          class="campaigns-new"
          aria-label={t('pages.campaignsPage.newTitle')}
          onClick={() => props.onNew()}
        >
          <PlusIcon />
        </button>
      </Show>
      <dialog.Modal label={t('pages.campaignsPage.deleteCampaignTitle')}>
        <h2 class="dialog-title">{t('pages.campaignsPage.deleteCampaignTitle')}</h2>
        <p>{t('pages.campaignsPage.confirmDeleting')}</p>
        <div class="campaign-buttons">
          <Button variant="outlined" onClick={closeDialog}>
            {t('cancel')}
          </Button>
          <Button busy onClick={confirmDelete}>
            {own().delete}
          </Button>
        </div>
      </dialog.Modal>
    </div>
  );
}
