import { createContext, createSignal, For, type JSX, onCleanup, Show, useContext } from 'solid-js';

export interface Notice {
  type: 'notice' | 'alert';
  message: string;
}

export interface Notices {
  renderNotice(message: string): void;
  renderAlert(message: string): void;
  renderAlerts(messages: readonly string[]): void;
}

export const noticeLifetimeMs = 4000;

const NoticesContext = createContext<Notices>();

/**
 * Each call replaces what is shown and gets the full four seconds: the earlier message's timer
 * is cancelled, so an alert that follows a notice is not cleared by the notice's timer.
 */
export function NoticesProvider(props: { children: JSX.Element }) {
  const [shown, setShown] = createSignal<readonly Notice[]>([]);
  let timer: ReturnType<typeof setTimeout> | undefined;
  onCleanup(() => clearTimeout(timer));

  const show = (notices: readonly Notice[]) => {
    setShown(notices);
    clearTimeout(timer);
    timer = setTimeout(() => {
      timer = undefined;
      setShown([]);
    }, noticeLifetimeMs);
  };

  const notices: Notices = {
    renderNotice: (message) => show([{ type: 'notice', message }]),
    renderAlert: (message) => show([{ type: 'alert', message }]),
    renderAlerts: (messages) => show(messages.map((message) => ({ type: 'alert', message }))),
  };

  return (
    <NoticesContext.Provider value={notices}>
      {props.children}
      <div class="notices" role="status" aria-live="polite">
        <Show when={shown().length > 0}>
          <For each={shown()}>
            {(notice) => <p class={`notice notice-${notice.type}`}>{notice.message}</p>}
          </For>
        </Show>
      </div>
    </NoticesContext.Provider>
  );
}

export function useNotices(): Notices {
  const notices = useContext(NoticesContext);
  if (!notices) throw new Error('useNotices must be used inside NoticesProvider');
  return notices;
}
