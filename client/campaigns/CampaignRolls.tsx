import { createSignal, For, onCleanup, onMount, Show } from 'solid-js';
import { useSession } from '../core/session';
import { useLocalization } from '../i18n/Localization';
import { localized } from '../i18n/localized';
import { Markup } from '../ui/Markup';
import { type CampaignChannel, openCampaignChannel } from './campaignChannel';
import { campaignChannelUrl } from './channelAddress';
import { campaignTexts } from './texts';

/**
 * The live rolls of a campaign. Each opening of the tab connects and subscribes anew with an
 * empty list; leaving the tab unsubscribes and closes the socket.
 */
export function CampaignRolls(props: { campaignId: string | number }) {
  const { state } = useSession();
  const { locale } = useLocalization();
  const own = () => localized(campaignTexts, locale());
  const [messages, setMessages] = createSignal<readonly string[]>([]);
  const [givenUp, setGivenUp] = createSignal(false);
  let channel: CampaignChannel | undefined;
  let closed = false;

  onMount(async () => {
    const token = state.accessToken;
    if (!token) return;
    const url = await campaignChannelUrl(token, state.rootHost);
    // The tab may have been left while the address was being read.
    if (closed) return;
    channel = openCampaignChannel(
      url,
      props.campaignId,
      (markup) => setMessages((list) => [...list, markup]),
      () => setGivenUp(true),
    );
  });

  onCleanup(() => {
    closed = true;
    channel?.close();
  });

  return (
    <section class="campaign-rolls" aria-label={own().rolls}>
      <Show when={givenUp()}>
        <p class="campaign-rolls-unavailable" role="alert">
          {own().unavailable}
        </p>
      </Show>
      {/* Laid out bottom-up: the first message stands at the bottom, each newer one above. */}
      <ol class="campaign-rolls-list" aria-live="polite">
        <For each={messages()}>
          {(markup) => (
            <li class="campaign-roll">
              <Markup html={markup} />
            </li>
          )}
        </For>
      </ol>
    </section>
  );
}
