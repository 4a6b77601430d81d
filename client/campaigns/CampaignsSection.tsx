import { batch, createSignal, Match, onMount, Switch } from 'solid-js';
import { isSuccessReply, replyErrors } from '../core/api';
import { useSession } from '../core/session';
import { useNotices } from '../ui/Notices';
import { fetchCampaigns } from './api';
import { CampaignListView } from './CampaignListView';
import { asCampaignList, type CampaignRecord } from './campaign';
import { NewCampaignView } from './NewCampaignView';
import './campaigns.css';

/** The campaigns section of the navigation panel: the list, and the new-campaign form. */
export default function CampaignsSection() {
  const { state } = useSession();
  const { renderAlerts } = useNotices();
  const [view, setView] = createSignal<'campaigns' | 'newCampaign'>('campaigns');
  const [campaigns, setCampaigns] = createSignal<CampaignRecord[]>();

  // Fetched once per showing of the section, then kept up to date locally.
  onMount(async () => {
    const reply = await fetchCampaigns(state.accessToken);
    const list = isSuccessReply(reply) ? asCampaignList(reply.campaigns) : undefined;
    if (list) setCampaigns(list);
    else renderAlerts(replyErrors(reply));
  });

  const created = (campaign: CampaignRecord) => {
    batch(() => {
      setCampaigns([...(campaigns() ?? []), campaign]);
      setView('campaigns');
    });
  };

  return (
    <div class="list-section campaigns-section">
      <Switch>
        <Match when={view() === 'campaigns'}>
          <CampaignListView
            campaigns={campaigns()}
            setCampaigns={setCampaigns}
            onNew={() => setView('newCampaign')}
          />
        </Match>
        <Match when={view() === 'newCampaign'}>
          <NewCampaignView onBack={() => setView('campaigns')} onCreated={created} />
        </Match>
      </Switch>
    </div>
  );
}
