import { For, Show } from 'solid-js';
import { isSuccessReply, replyErrors } from '../core/api';
import { insideShell } from '../core/bridge';
import { useSession } from '../core/session';
import { useLocalization } from '../i18n/Localization';
import { fillPlaceholders, localized } from '../i18n/localized';
import { Button, IconButton } from '../ui/Button';
import { CrossIcon } from '../ui/icons';
import { useNotices } from '../ui/Notices';
import { leaveCampaign } from './api';
import type { CampaignCharacter, CampaignRecord } from './campaign';
import { pdfProviders } from './filters';
import { campaignTexts } from './texts';

export interface CampaignCharactersProps {
  campaign: CampaignRecord;
  characters: readonly CampaignCharacter[];
  /** The id the page was opened with: the one players type to find the campaign. */
  pageId: string | number;
  onLeft: (membership: CampaignCharacter) => void;
}

export function CampaignCharacters(props: CampaignCharactersProps) {
  const { state, navigate } = useSession();
  const { t, locale } = useLocalization();
  const { renderAlerts } = useNotices();
  const own = () => localized(campaignTexts, locale());
  // The PDF page needs the browser's renderer, which the shell does not have.
  const withPdf = () => !insideShell() && pdfProviders.includes(props.campaign.provider);

  const remove = async (membership: CampaignCharacter) => {
    const reply = await leaveCampaign(state.accessToken, props.campaign.id, membership.id);
    if (isSuccessReply(reply)) props.onLeft(membership);
    else renderAlerts(replyErrors(reply));
  };

  return (
    <section class="campaign-characters">
      <h2 class="campaign-title">{props.campaign.name}</h2>
      <p class="campaign-id-line">
        {t('pages.campaignsPage.idForSearch')} - <span class="campaign-id">{String(props.pageId)}</span>
      </p>
      <Show when={props.characters.length > 0}>
        <table class="campaign-members">
          <caption class="visually-hidden">{own().members}</caption>
          <tbody>
            <For each={props.characters}>
              {(member) => (
                <tr>
                  <td class="campaign-member-name">{member.name}</td>
                  <Show when={withPdf()}>
                    <td>
                      <Button
                        variant="text"
                        size="small"
                        onClick={() => navigate('characterView', { id: member.character_id })}
                      >
                        {own().pdf}
                      </Button>
                    </td>
                  </Show>
                  <td class="campaign-member-remove">
                    <IconButton
                      icon={<CrossIcon />}
                      label={fillPlaceholders(own().remove, { name: member.name })}
                      onClick={() => void remove(member)}
                    />
                  </td>
                </tr>
              )}
            </For>
          </tbody>
        </table>
      </Show>
      <Button
        onClick={() => navigate('campaignJoin', { id: props.campaign.id, provider: props.campaign.provider })}
      >
        {t('pages.campaignsPage.join')}
      </Button>
    </section>
  );
}
