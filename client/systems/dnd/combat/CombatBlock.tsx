import { For, Show } from 'solid-js';
import type { DiceOperations } from '../../../dice/roller';
import { useLocalization } from '../../../i18n/Localization';
import { DieButton } from '../../../sheet/controls/DieButton';
import { isDnd2024, numberOf, numbersOf } from '../../../sheet/record';
import { CustomResources } from '../../../sheet/resources/CustomResources';
import type { BlockProps } from '../../../sheet/types';
import { StatBlock } from '../../../ui/StatBlock';
import { DamageConditions } from './DamageConditions';
import { DeathSaves } from './DeathSaves';
import { Exhaustion } from './Exhaustion';
import { Health } from './Health';
import { useCombatTexts } from './texts';

const speedKinds = ['flight', 'swim', 'climb'] as const;

/** Armour class, initiative, speeds, hit points, death saves and damage conditions. */
export function CombatBlock(props: BlockProps<DiceOperations>) {
  const { t } = useLocalization();
  const texts = useCombatTexts();
  const initiative = () => numberOf(props.character.initiative);
  const speeds = () => {
    const all = numbersOf(props.character.speeds);
    return speedKinds.filter((kind) => all[kind] !== undefined).map((kind) => [kind, all[kind]] as const);
  };

  return (
    <section class="dnd-block dnd-combat">
      <StatBlock
        items={[
          { title: t('terms.armorClass'), value: numberOf(props.character.armor_class) },
          {
            title: t('terms.initiative'),
            value: (
              <DieButton
                value={initiative()}
                label={t('terms.initiative')}
                onClick={() =>
                  props.dice.openD20Test('/check initiative empty', t('terms.initiative'), initiative())
                }
              />
            ),
          },
          { title: t('terms.speed'), value: numberOf(props.character.speed) },
        ]}
      />
      <For each={speeds()}>
        {([kind, value]) => (
          <p class="dnd-speed" data-speed={kind}>
            {texts()[kind]} - {value}
          </p>
        )}
      </For>
      <CustomResources character={props.character} onReplaceCharacter={props.onReplaceCharacter}>
        <Health character={props.character} onReplaceCharacter={props.onReplaceCharacter} />
      </CustomResources>
      <div class="dnd-columns">
        <Show when={isDnd2024(props.character)}>
          <Exhaustion character={props.character} onReplaceCharacter={props.onReplaceCharacter} />
        </Show>
        <DeathSaves character={props.character} onReplaceCharacter={props.onReplaceCharacter} />
      </div>
      <DamageConditions character={props.character} />
    </section>
  );
}
