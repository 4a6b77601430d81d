import { For, Show } from 'solid-js';
import type { DiceOperations } from '../../../dice/roller';
import { useLocalization } from '../../../i18n/Localization';
import { DieButton } from '../../../sheet/controls/DieButton';
import { abilityKeys } from '../../../sheet/record';
import { damageDice } from '../../../sheet/resources/attackDice';
import { signedModifier } from '../../../ui/signedModifier';
import { referenceName } from '../../reference';
import { pathfinder2Reference } from '../reference';
import { type Companion, quotedName } from './model';
import { useCompanionTexts } from './texts';

/** An animal companion's attacks with their support benefit, then its ability modifiers. */
export function AnimalParts(props: { companion: Companion; dice: DiceOperations }) {
  const { locale } = useLocalization();
  const texts = useCompanionTexts();
  const abilityName = (key: string) => referenceName(pathfinder2Reference.abilities, key, locale()) ?? key;

  return (
    <>
      <section class="dnd-block pf2-companion-attacks" aria-label={texts().attacks}>
        <h2 class="dnd-block-title">{texts().attacks}</h2>
        <ul class="system-list">
          <For each={props.companion.attacks}>
            {(attack) => (
              <li class="pf2-companion-attack">
                <div class="system-row">
                  <span class="system-row-name">{attack.name}</span>
                  <DieButton
                    value={attack.attackBonus}
                    label={`${texts().attack}, ${attack.name}`}
                    onClick={() =>
                      props.dice.openD20Attack(
                        `/check attack ${quotedName(attack.name)}`,
                        attack.name,
                        attack.attackBonus,
                        damageDice(attack.damage),
                        attack.damageBonus,
                      )
                    }
                  />
                  <span class="pf2-companion-damage">
                    {attack.damage}
                    {attack.damageBonus !== 0 ? signedModifier(attack.damageBonus) : ''}
                  </span>
                </div>
                <Show when={attack.tags.length > 0}>
                  <p class="pf2-companion-tags">{attack.tags.join(', ')}</p>
                </Show>
              </li>
            )}
          </For>
        </ul>
        <h2 class="dnd-block-title">{texts().support}</h2>
        <p class="system-line">{props.companion.support}</p>
      </section>
      <section class="dnd-block" aria-label={texts().abilities}>
        <h2 class="dnd-block-title">{texts().abilities}</h2>
        <div class="system-grid">
          <For each={abilityKeys.filter((key) => key in props.companion.abilities)}>
            {(key) => (
              <div class="system-stat">
                <span class="system-stat-name">{abilityName(key)}</span>
                <DieButton
                  value={props.companion.abilities[key] ?? 0}
                  label={abilityName(key)}
                  onClick={() =>
                    props.dice.openD20Test(
                      `/check attr ${key}`,
                      abilityName(key),
                      props.companion.abilities[key] ?? 0,
                    )
                  }
                />
              </div>
            )}
          </For>
        </div>
      </section>
    </>
  );
}
