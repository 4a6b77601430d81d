import { For, Show } from 'solid-js';
import { Collapsible } from '../../../ui/Collapsible';
import { Markup } from '../../../ui/Markup';
import { Toggle } from '../../../ui/Toggle';
import type { PetFeat } from './model';

/** One list of pet or familiar feats; ticking one asks the owner, which stores the choice. */
export function PetFeats(props: {
  title: string;
  feats: readonly PetFeat[];
  selected: readonly string[];
  onToggle: (slug: string) => Promise<unknown>;
}) {
  return (
    <Show when={props.feats.length > 0}>
      <Collapsible title={props.title}>
        <ul class="system-list pf2-pet-feats">
          <For each={props.feats}>
            {(feat) => (
              <li class="pf2-pet-feat" data-feat={feat.slug}>
                <Toggle
                  label={<span class="pf2-pet-feat-title">{feat.title}</span>}
                  checked={props.selected.includes(feat.slug)}
                  onToggle={() => void props.onToggle(feat.slug)}
                />
                <Markup class="system-markup" html={feat.description} />
              </li>
            )}
          </For>
        </ul>
      </Collapsible>
    </Show>
  );
}
