import { createSignal, Show } from 'solid-js';
import { useLocalization } from '../../../i18n/Localization';
import { localized } from '../../../i18n/localized';
import { Stepper } from '../../../sheet/controls/Stepper';
import type { DistanceMode } from '../../../sheet/resources/distance';
import { EditFrame } from '../../../ui/EditFrame';
import {
  atEnd,
  type Companion,
  companionDice,
  companionRanges,
  damageText,
  rangeText,
  stepped,
} from './model';
import { rangeNames, useCompanionTexts } from './texts';

export interface AttackChange {
  damage: string;
  distance: string;
}

/** Evasion, the damage die and the range; die and range step within their lists while editing. */
export function CompanionStats(props: {
  companion: Companion;
  proficiency: number;
  distanceMode: DistanceMode | undefined;
  onRoll: () => void;
  /** Resolves to true once the service took the change. */
  onSave: (change: AttackChange) => Promise<boolean>;
}) {
  const { locale } = useLocalization();
  const texts = useCompanionTexts();
  const [editMode, setEditMode] = createSignal(false);
  const [damage, setDamage] = createSignal('d6');
  const [distance, setDistance] = createSignal('melee');

  const restore = () => {
    setDamage(props.companion.damage);
    setDistance(props.companion.distance);
  };
  const enter = () => {
    restore();
    setEditMode(true);
  };
  const cancel = () => {
    restore();
    setEditMode(false);
  };
  const save = async () => {
    if (await props.onSave({ damage: damage(), distance: distance() })) setEditMode(false);
  };

  const range = (value: string) =>
    rangeText(value, props.distanceMode, (key) => {
      const name = Object.hasOwn(rangeNames, key) ? rangeNames[key] : undefined;
      return name ? localized(name, locale()) : '';
    });
  const damageShown = () =>
    damageText(props.proficiency, props.companion.damage, props.companion.damageBonus);

  return (
    <section class="dnd-block dh-companion-stats" aria-label={texts().statistics}>
      <EditFrame position="right" editMode={editMode()} onEnter={enter} onCancel={cancel} onSave={save}>
        <div class="dh-companion-columns">
          <div class="dh-companion-stat">
            <span class="dh-companion-label">{texts().evasion}</span>
            <span class="dh-companion-value">{props.companion.evasion}</span>
          </div>
          <div class="dh-companion-stat">
            <span class="dh-companion-label">{texts().damage}</span>
            <Show
              when={editMode()}
              fallback={
                <button
                  type="button"
                  class="dnd-die"
                  aria-label={`${texts().damage} ${damageShown()}`}
                  onClick={() => props.onRoll()}
                >
                  {damageShown()}
                </button>
              }
            >
              <Stepper
                label={texts().damage}
                value={damage()}
                decreaseDisabled={atEnd(companionDice, damage(), -1)}
                increaseDisabled={atEnd(companionDice, damage(), 1)}
                onDecrease={() => setDamage(stepped(companionDice, damage(), -1))}
                onIncrease={() => setDamage(stepped(companionDice, damage(), 1))}
              />
            </Show>
          </div>
          <div class="dh-companion-stat">
            <span class="dh-companion-label">{texts().distance}</span>
            <Show
              when={editMode()}
              fallback={<span class="dh-companion-value">{range(props.companion.distance)}</span>}
            >
              <Stepper
                label={texts().distance}
                value={range(distance())}
                decreaseDisabled={atEnd(companionRanges, distance(), -1)}
                increaseDisabled={atEnd(companionRanges, distance(), 1)}
                onDecrease={() => setDistance(stepped(companionRanges, distance(), -1))}
                onIncrease={() => setDistance(stepped(companionRanges, distance(), 1))}
              />
            </Show>
          </div>
        </div>
      </EditFrame>
    </section>
  );
}
