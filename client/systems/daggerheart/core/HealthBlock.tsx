import { Show } from 'solid-js';
import { numberOf, numbersOf } from '../../../sheet/record';
import { CustomResources } from '../../../sheet/resources/CustomResources';
import type { BlockProps } from '../../../sheet/types';
import { useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { BoxTrack } from './BoxTrack';
import { pressedBox, thresholdRanges } from './rules';
import { useCoreTexts } from './texts';
import '../../dnd/dnd.css';
import './core.css';

/** The track fields: its size and its marked count. */
const tracks = [
  { label: 'armorSlots', size: 'armor_slots', marked: 'spent_armor_slots' },
  { label: 'healthTrack', size: 'health_max', marked: 'health_marked' },
  { label: 'stress', size: 'stress_max', marked: 'stress_marked' },
  { label: 'hope', size: 'hope_max', marked: 'hope_marked' },
] as const;

/** Damage thresholds and the four marked tracks, inside the player's own resources. */
export function HealthBlock(props: Pick<BlockProps, 'character' | 'onReplaceCharacter'>) {
  const texts = useCoreTexts();
  const update = useCharacterUpdate(() => props.character);
  const thresholds = () => numbersOf(props.character.damage_thresholds);
  const ranges = () => thresholdRanges(thresholds().major ?? 0, thresholds().severe ?? 0);

  // Head-only: the record holds exactly the count sent once the service has stored it.
  const press = async (field: string, box: number) => {
    const fields = { [field]: pressedBox(numberOf(props.character[field]), box) };
    if (await update(fields, { onlyHead: true, alert: true })) props.onReplaceCharacter(fields);
  };

  const column = (title: string, range: string, mark: string) => (
    <div class="dh-threshold">
      <span class="dh-threshold-title">{title}</span>
      <span class="dh-threshold-range">{range}</span>
      <span class="dh-threshold-mark">{mark}</span>
    </div>
  );

  return (
    <CustomResources character={props.character} onReplaceCharacter={props.onReplaceCharacter}>
      <section class="dnd-block dh-health" aria-label={texts().health}>
        <div class="dh-thresholds">
          {column(texts().minorDamage, ranges()[0], texts().markOne)}
          {column(texts().majorDamage, ranges()[1], texts().markTwo)}
          {column(texts().severeDamage, ranges()[2], texts().markThree)}
        </div>
        {tracks.map((track) => (
          <Show when={numberOf(props.character[track.size]) > 0}>
            <BoxTrack
              label={texts()[track.label]}
              size={numberOf(props.character[track.size])}
              marked={numberOf(props.character[track.marked])}
              onPress={(box) => void press(track.marked, box)}
              lost={track.size === 'hope_max' ? numberOf(props.character.scarred_hope) : 0}
              lostLabel={texts().scarredHope}
            />
          </Show>
        ))}
      </section>
    </CustomResources>
  );
}
