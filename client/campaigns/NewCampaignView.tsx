import { createSignal } from 'solid-js';
import { isSuccessReply, replyErrors } from '../core/api';
import { useSession } from '../core/session';
import type { DictionaryKey } from '../i18n/dictionary';
import { useLocalization } from '../i18n/Localization';
import { Button } from '../ui/Button';
import { useNotices } from '../ui/Notices';
import { PageHeader } from '../ui/PageHeader';
import { Select } from '../ui/Select';
import { TextInput } from '../ui/TextInput';
import { createCampaign } from './api';
import { asCampaign, type CampaignRecord } from './campaign';
import { newCampaignProviders } from './filters';

export function NewCampaignView(props: {
  onBack: () => void;
  onCreated: (campaign: CampaignRecord) => void;
}) {
  const { state } = useSession();
  const { t } = useLocalization();
  const { renderAlerts } = useNotices();
  const [provider, setProvider] = createSignal<string | null>(null);
  const [name, setName] = createSignal('');

  const platforms = () =>
    Object.fromEntries(
      newCampaignProviders.map((key) => [key, t(`pages.characterNavigation.${key}` as DictionaryKey)]),
    );

  const save = async () => {
    const reply = await createCampaign(state.accessToken, { name: name(), provider: provider() ?? '' });
    const campaign = isSuccessReply(reply) ? asCampaign(reply.campaign) : undefined;
    if (!campaign) {
      renderAlerts(replyErrors(reply));
      return;
    }
    setName('');
    setProvider(null);
    props.onCreated(campaign);
  };

  return (
    <div class="new-campaign">
      <PageHeader title={t('pages.campaignsPage.newTitle')} />
      <div class="new-campaign-body">
        <Select
          label={t('pages.campaignsPage.provider')}
          items={platforms()}
          selectedValue={provider()}
          showAll
          onSelect={setProvider}
        />
        <TextInput label={t('pages.campaignsPage.name')} value={name()} onInput={setName} />
        <div class="campaign-buttons">
          <Button variant="outlined" onClick={() => props.onBack()}>
            {t('back')}
          </Button>
          <Button busy onClick={save}>
            {t('save')}
          </Button>
        </div>
      </div>
    </div>
  );
}
