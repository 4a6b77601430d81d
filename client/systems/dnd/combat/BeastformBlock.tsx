import { createSignal } from 'solid-js';
import { useLocalization } from '../../../i18n/Localization';
import { localizedNames } from '../../../i18n/localized';
import { flipped, stringsOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { replyCharacter, useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { Select } from '../../../ui/Select';
import { dnd2024Reference } from '../reference';
import { useCombatTexts } from './texts';

/** A dnd2024 druid's wild shapes: which beasts it knows, and which one it is now. */
export function BeastformBlock(props: BlockProps) {
  const texts = useCombatTexts();
  const { locale } = useLocalization();
  const update = useCharacterUpdate(() => props.character);
  // Taken when the block is first shown; afterwards the block's own choices are the truth.
  const [selected, setSelected] = createSignal(stringsOf(props.character.selected_beastforms));
  const names = () => localizedNames(dnd2024Reference.beastforms, locale());

  const toggle = (key: string | null) => {
    if (key === null) return;
    const next = flipped(selected(), key);
    setSelected(next);
    void update({ selected_beastforms: next }, { onlyHead: true });
  };

  const activeItems = () => {
    const items: Record<string, string> = { null: texts().naturalForm };
    for (const key of selected()) items[key] = names()[key] ?? key;
    return items;
  };

  const choose = async (key: string | null) => {
    const value = key === null || key === 'null' ? null : key;
    const record = replyCharacter(await update({ beastform: value }, { alert: true }));
    if (record) props.onReplaceCharacter(record);
  };

  const active = () => {
    const value = props.character.beastform;
    return typeof value === 'string' ? value : 'null';
  };

  return (
    <section class="dnd-block dnd-beastforms">
      <h2 class="dnd-block-title">{texts().wildShapes}</h2>
      <Select
        multi
        label={texts().availableBeastforms}
        items={names()}
        selectedValues={selected()}
        onSelect={toggle}
      />
      <Select
        label={texts().activeBeastform}
        items={activeItems()}
        selectedValue={active()}
        onSelect={choose}
      />
    </section>
  );
}
