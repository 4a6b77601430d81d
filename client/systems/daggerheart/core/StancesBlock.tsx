import { createEffect, createSignal, on, Show } from 'solid-js';
import { localized } from '../../../i18n/localized';
import { createCharacterId } from '../../../sheet/characterId';
import { flipped, numberOf, stringsOf, textOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { replyCharacter, useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { Select } from '../../../ui/Select';
import { daggerheartReference } from '../reference';
import { useNamesLocale } from './names';
import { useCoreTexts } from './texts';
import '../../dnd/dnd.css';
import './core.css';

// The select has no null key; this one stands for "No stance" and is sent as null.
const noStance = '';

/** Stance keys a character of this tier can know, in table order. */
export function availableStances(tier: number): string[] {
  return Object.entries(daggerheartReference.stances)
    .filter(([, stance]) => stance.tier <= tier)
    .map(([key]) => key);
}

/** The stances the character knows and the one it stands in. */
export function StancesBlock(props: Pick<BlockProps, 'character' | 'onReplaceCharacter'>) {
  const characterId = createCharacterId(props);
  const texts = useCoreTexts();
  const namesLocale = useNamesLocale();
  const update = useCharacterUpdate(() => props.character);
  const [selected, setSelected] = createSignal(stringsOf(props.character.selected_stances));

  createEffect(
    on(characterId, () => setSelected(stringsOf(props.character.selected_stances)), { defer: true }),
  );

  const name = (key: string) => {
    const entry = daggerheartReference.stances[key];
    return entry ? localized(entry.name, namesLocale()) : key;
  };
  const namesOf = (keys: readonly string[]) => Object.fromEntries(keys.map((key) => [key, name(key)]));
  const active = () => {
    const key = textOf(props.character.stance);
    return key === '' ? null : key;
  };
  const feature = () => {
    const key = active();
    const entry = key === null ? undefined : daggerheartReference.stances[key];
    return entry ? localized(entry.feature, namesLocale()) : undefined;
  };

  const toggle = async (key: string | null) => {
    if (key === null) return;
    const previous = selected();
    const next = flipped(previous, key);
    setSelected(next);
    // A refused list goes back to what the service still holds, so the screen never shows
    // stances that were not stored.
    if (!(await update({ selected_stances: next }, { onlyHead: true, alert: true }))) setSelected(previous);
  };

  const choose = async (key: string | null) => {
    const stance = key === null || key === noStance ? null : key;
    const reply = await update({ stance }, { alert: true });
    const record = replyCharacter(reply);
    if (record) props.onReplaceCharacter(record);
  };

  return (
    <section class="dnd-block dh-stances" aria-label={texts().stances}>
      <h2 class="dnd-block-title">{texts().stances}</h2>
      <Select
        multi
        showAll
        label={texts().availableStances}
        items={namesOf(availableStances(numberOf(props.character.tier, 1)))}
        selectedValues={selected()}
        onSelect={(key) => void toggle(key)}
      />
      <Select
        showAll
        label={texts().activeStance}
        items={{ [noStance]: texts().noStance, ...namesOf(selected()) }}
        selectedValue={active() ?? noStance}
        onSelect={(key) => void choose(key)}
      />
      <Show when={feature()}>
        <p class="dh-stance-feature">{feature()}</p>
      </Show>
    </section>
  );
}
