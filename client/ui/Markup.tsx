import type { DOMPurify } from 'dompurify';
import { createResource, Show } from 'solid-js';
import { insideShell } from '../core/bridge';

// The sanitiser is only needed by screens that show service text, so it loads with them.
const loadSanitizer = () => import('dompurify').then((module) => module.default);

/**
 * The sanitised nodes of a piece of service markup. In a browser its links open in a new tab,
 * so a link in a note never takes the page away. The attributes are added after sanitising, so
 * the markup's own choice of target is never what counts. Inside the shell links stay plain: the
 * window hands every outside address to the system's browser itself.
 */
export function sanitizedMarkup(purify: DOMPurify, html: string, inShell: boolean): Node[] {
  const fragment = purify.sanitize(html, { RETURN_DOM_FRAGMENT: true });
  if (!fragment) return [];
  if (!inShell) {
    for (const link of fragment.querySelectorAll('a[href]')) {
      link.setAttribute('target', '_blank');
      link.setAttribute('rel', 'noopener noreferrer');
    }
  }
  return Array.from(fragment.childNodes);
}

/**
 * Shows markup that came from the service (bot answers, descriptions, messages). It is
 * sanitised first: the service relays text that other users wrote.
 */
export function Markup(props: { html: string; class?: string }) {
  const [sanitizer] = createResource(loadSanitizer);
  return (
    <Show when={sanitizer()}>
      {(purify) => (
        <div class={`markup ${props.class ?? ''}`}>
          {sanitizedMarkup(purify(), props.html, insideShell())}
        </div>
      )}
    </Show>
  );
}
