import { For } from 'solid-js';
import type { DiceOperations } from '../../../dice/roller';
import { useLocalization } from '../../../i18n/Localization';
import { DieButton } from '../../../sheet/controls/DieButton';
import { abilityKeys } from '../../../sheet/record';
import { referenceName } from '../../reference';
import { pathfinder2Reference } from '../reference';
import { type Companion, quotedName } from './model';
import { useCompanionTexts } from './texts';

const saveKeys = ['fortitude', 'reflex', 'will'] as const;

/** Saving throws, then skills grouped by ability in the table's order. */
export function CompanionChecks(props: { companion: Companion; dice: DiceOperations }) {
  const { locale } = useLocalization();
  const texts = useCompanionTexts();
  const saveName = (key: string) => referenceName(pathfinder2Reference.savingThrows, key, locale()) ?? key;
  const skillName = (slug: string) => referenceName(pathfinder2Reference.skills, slug, locale()) ?? slug;
  const skills = () =>
    abilityKeys.flatMap((ability) => props.companion.skills.filter((skill) => skill.ability === ability));

  return (
    <>
      <section class="dnd-block" aria-label={texts().savingThrows}>
        <h2 class="dnd-block-title">{texts().savingThrows}</h2>
        <div class="system-grid">
          <For each={saveKeys}>
            {(key) => (
              <div class="system-stat">
                <span class="system-stat-name">{saveName(key)}</span>
                <DieButton
                  value={props.companion.savingThrows[key] ?? 0}
                  label={saveName(key)}
                  onClick={() =>
                    props.dice.openD20Test(
                      `/check save ${key}`,
                      saveName(key),
                      props.companion.savingThrows[key] ?? 0,
                    )
                  }
                />
              </div>
            )}
          </For>
        </div>
      </section>
      <section class="dnd-block" aria-label={texts().skills}>
        <h2 class="dnd-block-title">{texts().skills}</h2>
        <ul class="dnd-skill-list">
          <For each={skills()}>
            {(skill) => (
              <li class="dnd-skill" data-skill={skill.slug}>
                <span class="dnd-skill-ability">{skill.ability.toUpperCase()}</span>
                <span class="dnd-skill-name">{skillName(skill.slug)}</span>
                <DieButton
                  value={skill.modifier}
                  label={skillName(skill.slug)}
                  onClick={() =>
                    props.dice.openD20Test(
                      `/check skill ${quotedName(skill.slug)}`,
                      skillName(skill.slug),
                      skill.modifier,
                    )
                  }
                />
              </li>
            )}
          </For>
        </ul>
      </section>
    </>
  );
}
