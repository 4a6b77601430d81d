import type { BlockProps } from '../../../sheet/types';
import { StatBlock } from '../../../ui/StatBlock';
import { numberOf, numbersOf } from '../record';
import { useCosmereTexts } from '../texts';

export function DefensesBlock(props: BlockProps) {
  const texts = useCosmereTexts();
  const defense = () => numbersOf(props.character.defense);
  return (
    <section class="dnd-block cosmere-defenses" aria-label={texts().physicalDefense}>
      <StatBlock
        items={[
          { title: texts().physicalDefense, value: defense().physical ?? 0 },
          { title: texts().cognitiveDefense, value: defense().cognitive ?? 0 },
          { title: texts().spiritualDefense, value: defense().spiritual ?? 0 },
        ]}
      />
      <StatBlock
        items={[
          { title: texts().movement, value: numberOf(props.character.movement) },
          { title: texts().deflect, value: numberOf(props.character.deflect) },
          { title: texts().senses, value: numberOf(props.character.senses_range) },
        ]}
      />
    </section>
  );
}
