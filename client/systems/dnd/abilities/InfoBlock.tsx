import { For } from 'solid-js';
import { useLocalization } from '../../../i18n/Localization';
import { isDnd2024, textOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { referenceName } from '../../reference';
import { dnd5Reference, dnd2024Reference } from '../reference';
import { useAbilityTexts } from './texts';

interface Row {
  label: string;
  value: string | undefined;
}

/** Who the character is: name, alignment and origin. */
export function InfoBlock(props: BlockProps) {
  const texts = useAbilityTexts();
  const { locale } = useLocalization();
  const field = (name: string) => textOf(props.character[name]);

  const rows = (): Row[] => {
    const t = texts();
    const alignment = {
      label: t.alignment,
      value: referenceName(dnd2024Reference.alignments, field('alignment'), locale()),
    };
    if (isDnd2024(props.character)) {
      const species = dnd2024Reference.species[field('species')];
      return [
        alignment,
        { label: t.species, value: referenceName(dnd2024Reference.species, field('species'), locale()) },
        { label: t.legacy, value: referenceName(species?.legacies, field('legacy'), locale()) },
        // The key decides whether the row shows; the service names it, homebrew included.
        { label: t.background, value: field('background') ? field('background_name') : undefined },
      ];
    }
    const race = dnd5Reference.races[field('race')];
    return [
      alignment,
      { label: t.race, value: referenceName(dnd5Reference.races, field('race'), locale()) },
      { label: t.subrace, value: referenceName(race?.subraces, field('subrace'), locale()) },
    ];
  };

  return (
    <section class="dnd-block dnd-info">
      <h2 class="dnd-block-title">{field('name')}</h2>
      <For each={rows().filter((row) => row.value)}>
        {(row) => (
          <p class="dnd-info-row">
            <span class="dnd-info-label">{row.label}</span>
            <span>{row.value}</span>
          </p>
        )}
      </For>
    </section>
  );
}
