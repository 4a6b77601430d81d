import { onCleanup, onMount } from 'solid-js';

/** Telegram's own login widget script; only a browser page loads it, and only here. */
export const telegramWidgetScript = 'https://telegram.org/js/telegram-widget.js?22';

/**
 * Places Telegram's login widget: medium size, no user picture, square corners, asking for
 * permission to write to the user. The script draws the button into this element; where it
 * cannot be loaded the element stays empty and the rest of the page works as before.
 */
export function TelegramLoginWidget(props: { botName: string; redirectUrl: string }) {
  let holder: HTMLDivElement | undefined;
  onMount(() => {
    const script = document.createElement('script');
    script.async = true;
    script.src = telegramWidgetScript;
    script.dataset.telegramLogin = props.botName;
    script.dataset.size = 'medium';
    script.dataset.userpic = 'false';
    script.dataset.radius = '0';
    script.dataset.requestAccess = 'write';
    script.dataset.authUrl = props.redirectUrl;
    script.addEventListener('error', () => console.error('Telegram login widget could not be loaded'));
    holder?.append(script);
  });
  onCleanup(() => holder?.replaceChildren());
  return <div class="telegram-login" ref={holder} />;
}

export default TelegramLoginWidget;
