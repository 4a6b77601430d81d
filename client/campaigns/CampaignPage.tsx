import { batch, createEffect, createSignal, type JSX, on, Show } from 'solid-js';
import { sameId } from '../characters/character';
import { isSuccessReply, replyErrors } from '../core/api';
import { useSession } from '../core/session';
import { useLocalization } from '../i18n/Localization';
import type { PageProps } from '../layout/pages';
import { TabStrip } from '../layout/TabStrip';
import { Notes } from '../sheet/notes/Notes';
import { SheetLayout } from '../sheet/SheetLayout';
import { BlockBoundary } from '../ui/BlockBoundary';
import { IconButton } from '../ui/Button';
import { BackIcon } from '../ui/icons';
import { useNotices } from '../ui/Notices';
import { PageHeader } from '../ui/PageHeader';
import { fetchCampaign } from './api';
import { CampaignCharacters } from './CampaignCharacters';
import { CampaignItems } from './CampaignItems';
import { CampaignRolls } from './CampaignRolls';
import { asCampaign, type CampaignCharacter, type CampaignRecord } from './campaign';
import '../sheet/sheet.css';
import './campaigns.css';

type CampaignTab = 'campaignCharacters' | 'equipment' | 'rolls' | 'notes';

const rightTabs: readonly CampaignTab[] = ['equipment', 'rolls', 'notes'];
const mobileTabs: readonly CampaignTab[] = ['campaignCharacters', ...rightTabs];

/** The "campaign" page: its members on the left, its items, live rolls and notes in tabs. */
export default function CampaignPage(props: PageProps) {
  const { state } = useSession();
  const { t } = useLocalization();
  const { renderAlerts } = useNotices();
  const [campaign, setCampaign] = createSignal<CampaignRecord>();
  const [characters, setCharacters] = createSignal<readonly CampaignCharacter[]>([]);
  const [mobileTab, setMobileTab] = createSignal<string>('campaignCharacters');
  const [rightTab, setRightTab] = createSignal<string>('equipment');
  const pageId = () => props.params.id;

  const load = async (id: string | number) => {
    const reply = await fetchCampaign(state.accessToken, id);
    // A reply for a campaign the page has already left is of no use.
    if (!sameId(pageId(), id)) return;
    const loaded = isSuccessReply(reply) ? asCampaign(reply.campaign) : undefined;
    if (!loaded) {
      renderAlerts(replyErrors(reply));
      return;
    }
    batch(() => {
      setCampaign(loaded);
      setCharacters(loaded.characters ?? []);
      setMobileTab('campaignCharacters');
      setRightTab('equipment');
    });
  };

  createEffect(
    on(pageId, (id) => {
      if (id === undefined || sameId(id, campaign()?.id)) return;
      // The last campaign leaves at once: its members must not stand under the new id, and
      // unmounting its tabs closes its live channel, whether or not the new fetch succeeds.
      batch(() => {
        setCampaign(undefined);
        setCharacters([]);
      });
      void load(id);
    }),
  );

  const left = (current: CampaignRecord) => (
    <BlockBoundary payload={{ campaign_id: current.id, key: 'CampaignCharacters' }}>
      <CampaignCharacters
        campaign={current}
        characters={characters()}
        pageId={pageId() ?? current.id}
        onLeft={(membership) => setCharacters((list) => list.filter((item) => item.id !== membership.id))}
      />
    </BlockBoundary>
  );

  const content = (current: CampaignRecord, tab: string): JSX.Element => {
    switch (tab) {
      case 'campaignCharacters':
        return left(current);
      case 'equipment':
        return (
          <BlockBoundary payload={{ campaign_id: current.id, key: 'CampaignItems' }}>
            <CampaignItems campaign={current} characters={characters()} />
          </BlockBoundary>
        );
      case 'notes':
        return (
          <BlockBoundary payload={{ character_id: current.id, key: 'Notes' }}>
            <Notes kind="campaigns" ownerId={String(current.id)} />
          </BlockBoundary>
        );
      case 'rolls':
        return (
          <BlockBoundary payload={{ campaign_id: current.id, key: 'CampaignRolls' }}>
            <CampaignRolls campaignId={current.id} />
          </BlockBoundary>
        );
      default:
        return null;
    }
  };

  return (
    <div class="campaign-page">
      <Show when={props.onBack}>
        {(back) => (
          <PageHeader
            title={campaign()?.name ?? ''}
            left={<IconButton icon={<BackIcon />} label={t('back')} onClick={back()} />}
          />
        )}
      </Show>
      <Show when={campaign()} keyed>
        {(current) => (
          <SheetLayout
            mobileView={
              <>
                <TabStrip
                  id="campaign-navigation"
                  tabsList={mobileTabs}
                  activeTab={mobileTab()}
                  setActiveTab={setMobileTab}
                />
                <div class="sheet-tab">
                  <Show when={mobileTab()} keyed>
                    {(tab) => content(current, tab)}
                  </Show>
                </div>
              </>
            }
            leftView={left(current)}
            rightView={
              <>
                <TabStrip
                  id="campaign-navigation"
                  tabsList={rightTabs}
                  activeTab={rightTab()}
                  setActiveTab={setRightTab}
                />
                <div class="sheet-tab">
                  <Show when={rightTab()} keyed>
                    {(tab) => content(current, tab)}
                  </Show>
                </div>
              </>
            }
          />
        )}
      </Show>
    </div>
  );
}
