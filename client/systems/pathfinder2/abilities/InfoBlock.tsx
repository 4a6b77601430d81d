import { For } from 'solid-js';
import { SlotMarks } from '../../../sheet/controls/SlotMarks';
import { isObject, numberOf, textOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { usePathfinder2AbilityTexts } from './texts';
import '../../dnd/dnd.css';
import './abilities.css';

const maxHeroPoints = 3;

/** Name, hero points and origin. */
export function InfoBlock(props: Pick<BlockProps, 'character' | 'onReplaceCharacter'>) {
  const texts = usePathfinder2AbilityTexts();
  const update = useCharacterUpdate(() => props.character);
  const info = () => (isObject(props.character.info) ? props.character.info : {});
  const heroPoints = () => Math.min(maxHeroPoints, Math.max(0, numberOf(props.character.hero_points)));

  const sendHeroPoints = async (value: number) => {
    const fields = { hero_points: value };
    if (await update(fields, { onlyHead: true, alert: true })) props.onReplaceCharacter(fields);
  };

  const rows = () => {
    const t = texts();
    const subclass = textOf(info().subclass);
    const className = textOf(info().class);
    return [
      { label: t.ancestry, value: textOf(info().subrace) },
      { label: t.background, value: textOf(info().background) },
      { label: t.class, value: subclass && className ? `${className} (${subclass})` : className },
    ];
  };

  return (
    <section class="dnd-block pf2-info">
      <div class="pf2-header">
        <h2 class="dnd-block-title">{textOf(props.character.name)}</h2>
        <span class="pf2-hero-points">
          <span>{texts().heroPoints}</span>
          <SlotMarks
            total={maxHeroPoints}
            spent={heroPoints()}
            label={texts().heroPoints}
            onSpend={() => sendHeroPoints(Math.min(maxHeroPoints, heroPoints() + 1))}
            onFree={() => sendHeroPoints(Math.max(0, heroPoints() - 1))}
          />
        </span>
      </div>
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
