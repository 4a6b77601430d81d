import { For } from 'solid-js';
import { useLocalization } from '../../../i18n/Localization';
import { type LocalizedText, localized } from '../../../i18n/localized';
import { isObject, objectsOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { useCombatTexts } from './texts';

const textOf = (value: unknown, locale: string) =>
  isObject(value) && typeof value.en === 'string' ? localized(value as LocalizedText, locale) : '';

/** While a beastform is active, the record's attacks are the beast's features. */
export function BeastFeatures(props: BlockProps) {
  const texts = useCombatTexts();
  const { locale } = useLocalization();
  return (
    <section class="dnd-block dnd-beast-features">
      <h3 class="dnd-block-title">{texts().wildShapeFeatures}</h3>
      <table class="dnd-table">
        <tbody>
          <For each={objectsOf(props.character.attacks)}>
            {(feature) => (
              <tr>
                <td>
                  <p class="emphasised">{textOf(feature.name, locale())}</p>
                  <p class="dnd-small">{textOf(feature.description, locale())}</p>
                </td>
              </tr>
            )}
          </For>
        </tbody>
      </table>
    </section>
  );
}
