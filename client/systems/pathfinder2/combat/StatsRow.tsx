import { For, type JSX, Show } from 'solid-js';
import { DieButton } from '../../../sheet/controls/DieButton';
import { StatBlock, type StatItem } from '../../../ui/StatBlock';
import { usePathfinder2CombatTexts } from './texts';
import '../../dnd/dnd.css';
import './combat.css';

export interface StatsRowProps {
  armorClass: number;
  classDc?: number | null;
  perception: number;
  speed: number;
  speeds: Readonly<Record<string, number>>;
  onPerception: () => void;
}

const labelledSpeeds = ['swim', 'fly', 'climb', 'burrow'] as const;

/** Armour class, class DC, perception and speeds: shared by the character and its companions. */
export function StatsRow(props: StatsRowProps): JSX.Element {
  const texts = usePathfinder2CombatTexts();
  const items = (): StatItem[] => [
    { title: texts().armorClass, value: props.armorClass },
    ...(typeof props.classDc === 'number' ? [{ title: texts().classDc, value: props.classDc }] : []),
    {
      title: texts().perception,
      value: (
        <DieButton small value={props.perception} label={texts().perception} onClick={props.onPerception} />
      ),
    },
    { title: texts().speed, value: props.speed },
  ];
  const speedLabel = (kind: string) =>
    (labelledSpeeds as readonly string[]).includes(kind)
      ? texts()[kind as (typeof labelledSpeeds)[number]]
      : kind;
  return (
    <div class="dnd-block pf2-stats">
      <StatBlock items={items()} />
      <Show when={Object.keys(props.speeds).length > 0}>
        <ul class="pf2-speeds">
          <For each={Object.entries(props.speeds)}>
            {([kind, value]) => (
              <li>
                {speedLabel(kind)} - {value}
              </li>
            )}
          </For>
        </ul>
      </Show>
    </div>
  );
}
