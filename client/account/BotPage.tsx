import { createSignal, For, Show } from 'solid-js';
import { replyErrors } from '../core/api';
import { useSession } from '../core/session';
import type { DictionaryTree } from '../i18n/dictionary';
import { useLocalization } from '../i18n/Localization';
import { Markup } from '../ui/Markup';
import { PageHeader } from '../ui/PageHeader';
import { TextInput } from '../ui/TextInput';
import { sendBotCommand } from './accountRequests';
import { botCommandsAddress, openOutsideLink } from './outsideLinks';
import './account.css';

/** `markup` answers are the service's HTML; the rest (the user's lines, refusals) are plain text. */
interface Entry {
  text: string;
  author?: 'user';
  markup?: boolean;
}

export function BotPage() {
  const { t, translate } = useLocalization();
  const { state } = useSession();
  const [entries, setEntries] = createSignal<readonly Entry[]>([]);
  const [value, setValue] = createSignal('');
  let list: HTMLOListElement | undefined;

  const send = async (text: string) => {
    const token = state.accessToken;
    if (!token) return;
    const reply = await sendBotCommand(token, text);
    const answer: Entry =
      'errors_list' in reply || 'error' in reply
        ? { text: replyErrors(reply)[0] ?? '' }
        : { text: typeof reply.result === 'string' ? reply.result : '', markup: true };
    setEntries([...entries(), { text, author: 'user' }, answer]);
    setValue('');
    queueMicrotask(() => list?.lastElementChild?.scrollIntoView({ block: 'end' }));
  };

  const link = () => {
    const group = translate('pages.botPage.link');
    return typeof group === 'object' ? (group as DictionaryTree) : undefined;
  };

  return (
    <div class="bot-page">
      <PageHeader title={t('pages.botPage.title')} />
      <ol class="bot-conversation" ref={list} aria-live="polite">
        <For each={entries()}>
          {(entry) => (
            <li class="bot-entry" classList={{ 'bot-user': entry.author === 'user' }}>
              <Show when={entry.markup} fallback={entry.text}>
                <Markup html={entry.text} />
              </Show>
            </li>
          )}
        </For>
      </ol>
      <div class="bot-input">
        <TextInput
          value={value()}
          placeholder={t('pages.botPage.title')}
          onInput={setValue}
          onEnter={(text) => void send(text)}
        />
        <p class="bot-help">
          {String(link()?.text ?? '')}
          <a
            href={botCommandsAddress()}
            target="_blank"
            rel="noopener noreferrer"
            onClick={(event) => {
              event.preventDefault();
              void openOutsideLink(new URL(botCommandsAddress(), window.location.href).href);
            }}
          >
            {String(link()?.label ?? '')}
          </a>
        </p>
      </div>
    </div>
  );
}

export default BotPage;
