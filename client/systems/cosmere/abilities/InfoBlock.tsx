import { Show } from 'solid-js';
import { useLocalization } from '../../../i18n/Localization';
import type { BlockProps } from '../../../sheet/types';
import { referenceName } from '../../reference';
import { stringsOf, textOf } from '../record';
import { cosmereReference } from '../reference';
import { useCosmereTexts } from '../texts';

export function InfoBlock(props: BlockProps) {
  const texts = useCosmereTexts();
  const { locale } = useLocalization();
  const ancestry = () =>
    referenceName(cosmereReference.ancestries, textOf(props.character.ancestry), locale());
  const cultures = () =>
    stringsOf(props.character.cultures)
      .map((key) => referenceName(cosmereReference.cultures, key, locale()) ?? key)
      .join(' / ');
  return (
    <section class="dnd-block cosmere-info" aria-label={textOf(props.character.name)}>
      <h2 class="dnd-block-title">{textOf(props.character.name)}</h2>
      <Show when={ancestry()}>
        <p>
          {texts().ancestry}: {ancestry()}
        </p>
      </Show>
      <Show when={cultures()}>
        <p>
          {texts().cultures}: {cultures()}
        </p>
      </Show>
    </section>
  );
}
