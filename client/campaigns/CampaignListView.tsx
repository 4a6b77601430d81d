import { createMemo, createSignal, For, Show } from 'solid-js';
import { sameId } from '../characters/character';
import { isSuccessReply, replyErrors } from '../core/api';
import { useSession } from '../core/session';
import { useLocalization } from '../i18n/Localization';
import { localized } from '../i18n/localized';
import { Confirmation } from '../ui/Confirmation';
import { FindRow } from '../ui/list/ListControls';
import { ListFrame } from '../ui/list/ListFrame';
import { createListFilter } from '../ui/list/listFilter';
import { createModal } from '../ui/Modal';
import { useNotices } from '../ui/Notices';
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
  const [searchText, setSearchText] = createSignal('');
  const [markedForDeletion, setMarkedForDeletion] = createSignal<CampaignRecord>();
  const dialog = createModal();

  const keys = createMemo(() => campaignFilterKeys(props.campaigns ?? []));
  const [filter, setFilter] = createListFilter(keys, allFilter);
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
    <ListFrame
      kind="campaigns"
      title={t('pages.campaignsPage.title')}
      filterId="campaigns-filter"
      filterKeys={keys()}
      filter={filter()}
      setFilter={setFilter}
      filterLabel={own().filters}
      loaded={props.campaigns !== undefined}
      addLabel={t('pages.campaignsPage.newTitle')}
      onAdd={props.onNew}
      dialog={
        <dialog.Modal label={t('pages.campaignsPage.deleteCampaignTitle')}>
          <Confirmation
            title={t('pages.campaignsPage.deleteCampaignTitle')}
            lines={[t('pages.campaignsPage.confirmDeleting')]}
            cancelLabel={t('cancel')}
            confirmLabel={own().delete}
            onCancel={closeDialog}
            onConfirm={confirmDelete}
          />
        </dialog.Modal>
      }
    >
      <Show
        when={shown().length > 0}
        fallback={<p class="campaigns-empty">{t('pages.campaignsPage.noCampaigns')}</p>}
      >
        <ul class="entry-list campaigns-list">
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
      <FindRow
        buttonLabel={t('find')}
        placeholder={own().campaignId}
        value={searchText()}
        onInput={setSearchText}
        onFind={find}
      />
    </ListFrame>
  );
}
