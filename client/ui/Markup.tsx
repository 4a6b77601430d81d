import { createResource, Show } from 'solid-js';

// The sanitiser is only needed by screens that show service text, so it loads with them.
const loadSanitizer = () => import('dompurify').then((module) => module.default);

/**
 * Shows markup that came from the service (bot answers, descriptions, messages). It is
 * sanitised first: the service relays text that other users wrote.
 */
export function Markup(props: { html: string; class?: string }) {
  const [sanitizer] = createResource(loadSanitizer);
  return (
    <Show when={sanitizer()}>
      {(purify) => <div class={`markup ${props.class ?? ''}`} innerHTML={purify().sanitize(props.html)} />}
    </Show>
  );
}
