import { createEffect, createSignal, For, on, Show } from 'solid-js';
import { fetchCharacters } from '../characters/api';
import { asCharacterList, type CharacterRecord, sameId } from '../characters/character';
import { isSuccessReply, replyErrors } from '../core/api';
import { useSession } from '../core/session';
import { useLocalization } from '../i18n/Localization';
import { fillPlaceholders, localized } from '../i18n/localized';
import type { PageProps } from '../layout/pages';
import { IconButton } from '../ui/Button';
import { BackIcon } from '../ui/icons';
import { PlusIcon } from '../ui/list/icons';
import { useNotices } from '../ui/Notices';
import { PageHeader } from '../ui/PageHeader';
import { joinCampaign } from './api';
import { campaignTexts } from './texts';
import './campaigns.css';

/** The "campaignJoin" page: the user's characters of the campaign's system, each able to join. */
export default function CampaignJoinPage(props: PageProps) {
  const { state, navigate } = useSession();
  const { t, locale } = useLocalization();
  const { renderAlerts } = useNotices();
  const own = () => localized(campaignTexts, locale());
  const [characters, setCharacters] = createSignal<readonly CharacterRecord[]>([]);
  const [loadedFor, setLoadedFor] = createSignal<string | number>();
  const campaignId = () => props.params.id;

  createEffect(
    on(campaignId, async (id) => {
      if (id === undefined || sameId(id, loadedFor())) return;
      setLoadedFor(id);
      const reply = await fetchCharacters(state.accessToken);
      if (!sameId(campaignId(), id)) return;
      const list = isSuccessReply(reply) ? asCharacterList(reply.characters) : undefined;
      if (!list) {
        renderAlerts(replyErrors(reply));
        return;
      }
      setCharacters(list.filter((character) => character.provider === props.params.provider));
    }),
  );

  const join = async (character: CharacterRecord) => {
    const id = campaignId();
    if (id === undefined) return;
    const reply = await joinCampaign(state.accessToken, id, character.id);
    if (isSuccessReply(reply)) navigate('campaign', { id });
    else renderAlerts(replyErrors(reply));
  };

  return (
    <div class="campaign-join-page">
      <Show when={props.onBack}>
        {(back) => (
          <PageHeader title="" left={<IconButton icon={<BackIcon />} label={t('back')} onClick={back()} />} />
        )}
      </Show>
      <div class="campaign-join-body">
        <p>{t('pages.campaignsPage.selectCharacterForJoining')}</p>
        <table class="campaign-members">
          <tbody>
            <For each={characters()}>
              {(character) => (
                <tr>
                  <td class="campaign-member-name">{character.name ?? ''}</td>
                  <td class="campaign-member-remove">
                    <IconButton
                      icon={<PlusIcon />}
                      label={fillPlaceholders(own().joinWith, { name: character.name ?? '' })}
                      onClick={() => void join(character)}
                    />
                  </td>
                </tr>
              )}
            </For>
          </tbody>
        </table>
      </div>
    </div>
  );
}
