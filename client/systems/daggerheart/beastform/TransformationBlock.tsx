import { createMemo, createSignal } from 'solid-js';
import type { DiceOperations } from '../../../dice/roller';
import { useLocalization } from '../../../i18n/Localization';
import { localized } from '../../../i18n/localized';
import { onKeyChange } from '../../../sheet/keyChange';
import { isObject } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { replyCharacter, useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { Select } from '../../../ui/Select';
import { localizedOf } from './model';
import '../../dnd/dnd.css';

const keyOf = (value: unknown) => (typeof value === 'string' && value !== '' ? value : 'none');

/** A transformation a feature grants, or the natural form; a refused change puts the earlier one back. */
export function TransformationBlock(props: BlockProps<DiceOperations>) {
  const { t, locale } = useLocalization();
  const update = useCharacterUpdate(() => props.character);
  const [chosen, setChosen] = createSignal('none');
  onKeyChange(
    () => `${String(props.character.id)}:${keyOf(props.character.transformation)}`,
    () => setChosen(keyOf(props.character.transformation)),
  );

  const items = createMemo(() => {
    const list: Record<string, string> = { none: t('daggerheart.transformation.naturalForm') };
    const owned = isObject(props.character.transformations) ? props.character.transformations : {};
    for (const [key, entry] of Object.entries(owned)) {
      const name = isObject(entry) ? localizedOf(entry.name) : undefined;
      list[key] = name ? localized(name, locale()) : key;
    }
    return list;
  });

  const choose = async (key: string | null) => {
    const next = key ?? 'none';
    const previous = chosen();
    if (next === previous) return;
    setChosen(next);
    const reply = await update({ transformation: next === 'none' ? null : next }, { alert: true });
    if (!reply) {
      setChosen(previous);
      return;
    }
    const record = replyCharacter(reply);
    if (record) props.onReplaceCharacter(record);
  };

  return (
    <section class="dnd-block dh-transformation" aria-label={t('daggerheart.transformation.transformation')}>
      <h2 class="dnd-block-title">{t('daggerheart.transformation.transformation')}</h2>
      <Select
        label={t('daggerheart.transformation.transformation')}
        items={items()}
        selectedValue={chosen()}
        onSelect={(key) => void choose(key)}
      />
    </section>
  );
}
