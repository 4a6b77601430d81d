import { createEffect, createSignal, For, on, Show } from 'solid-js';
import { createStore, reconcile } from 'solid-js/store';
import type { DiceOperations } from '../../../dice/roller';
import { useLocalization } from '../../../i18n/Localization';
import { DieButton } from '../../../sheet/controls/DieButton';
import { Stepper } from '../../../sheet/controls/Stepper';
import { currentGuideStep } from '../../../sheet/guideStep';
import { isDnd2024, numberOf, stringsOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { replyCharacter, useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { EditFrame } from '../../../ui/EditFrame';
import { Toggle } from '../../../ui/Toggle';
import { referenceName } from '../../reference';
import { dnd2024Reference } from '../reference';
import { groupedSkills, selectedSkillsBody, skillsOf } from './skills';
import { useAbilityTexts } from './texts';

/** Skill modifiers; in edit mode the proficiencies (a tick for dnd5, a level for dnd2024). */
export function SkillsBlock(props: BlockProps<DiceOperations>) {
  const texts = useAbilityTexts();
  const { locale } = useLocalization();
  const update = useCharacterUpdate(() => props.character);
  const [working, setWorking] = createStore({ skills: skillsOf(props.character.skills) });
  const [editMode, setEditMode] = createSignal(currentGuideStep(props.character) === 2);
  const dnd2024 = () => isDnd2024(props.character);

  const reset = () => setWorking('skills', reconcile(skillsOf(props.character.skills)));

  createEffect(
    on(
      () => props.character,
      (character, previous) => {
        if (previous === undefined) return;
        const step = currentGuideStep(character);
        if (character.id !== previous.id || step === 1) {
          reset();
          setEditMode(step === 2);
        } else {
          // Same character: the guide may have moved on, but what the user is editing stays.
          setEditMode(step === 2);
        }
      },
    ),
  );

  const name = (slug: string) => referenceName(dnd2024Reference.skills, slug, locale()) ?? slug;
  const shown = () => groupedSkills(editMode() ? working.skills : skillsOf(props.character.skills));
  const anyBoosts = () => numberOf(props.character.any_skill_boosts);
  const listBoosts = () => numberOf(props.character.skill_boosts);
  const boostList = () => {
    const list = stringsOf(props.character.skill_boosts_list);
    return Object.keys(dnd2024Reference.skills)
      .filter((slug) => list.includes(slug))
      .map(name)
      .join(', ');
  };
  const indexOf = (slug: string) => working.skills.findIndex((skill) => skill.slug === slug);

  const save = async () => {
    const reply = await update(
      { selected_skills: selectedSkillsBody(working.skills, dnd2024()) },
      { alert: true },
    );
    if (!reply) return;
    const record = replyCharacter(reply);
    if (record) props.onReplaceCharacter(record);
    setEditMode(false);
    reset();
  };

  return (
    <section class="dnd-block dnd-skills" aria-label={texts().skills}>
      <h2 class="dnd-block-title">{texts().skills}</h2>
      <Show when={anyBoosts() > 0 || listBoosts() > 0}>
        <div class="dnd-notice">
          <Show when={anyBoosts() > 0}>
            <p>
              {texts().anySkills}
              {anyBoosts()}
            </p>
          </Show>
          <Show when={listBoosts() > 0}>
            <p classList={{ 'dnd-gap': anyBoosts() > 0 }}>
              {texts().listSkills}
              {listBoosts()}
            </p>
            <p>{boostList()}</p>
          </Show>
        </div>
      </Show>
      <EditFrame
        editMode={editMode()}
        onEnter={() => {
          reset();
          setEditMode(true);
        }}
        onCancel={() => {
          reset();
          setEditMode(false);
        }}
        onSave={save}
      >
        <ul class="dnd-skill-list">
          <For each={shown()}>
            {(skill) => (
              <li class="dnd-skill" data-skill={skill.slug}>
                <Show
                  when={editMode()}
                  fallback={
                    <span class="dnd-skill-mark" title={texts().proficiency}>
                      {dnd2024() ? skill.level : skill.selected ? 1 : 0}
                    </span>
                  }
                >
                  <Show
                    when={dnd2024()}
                    fallback={
                      <Toggle
                        aria-label={name(skill.slug)}
                        checked={skill.selected}
                        onToggle={() =>
                          setWorking('skills', indexOf(skill.slug), 'selected', !skill.selected)
                        }
                      />
                    }
                  >
                    <Stepper
                      label={name(skill.slug)}
                      value={skill.level}
                      decreaseDisabled={skill.level <= 0}
                      increaseDisabled={skill.level >= 2}
                      onDecrease={() => setWorking('skills', indexOf(skill.slug), 'level', skill.level - 1)}
                      onIncrease={() => setWorking('skills', indexOf(skill.slug), 'level', skill.level + 1)}
                    />
                  </Show>
                </Show>
                <span class="dnd-skill-ability">{skill.ability.toUpperCase()}</span>
                <span
                  class="dnd-skill-name"
                  classList={{
                    emphasised: editMode() && dnd2024() ? skill.level > 0 : skill.selected,
                  }}
                >
                  {name(skill.slug)}
                </span>
                <Show when={!editMode()}>
                  <DieButton
                    value={skill.modifier}
                    label={`${texts().skill}, ${name(skill.slug)}`}
                    onClick={() =>
                      props.dice.openD20Test(
                        `/check skill "${skill.slug}"`,
                        `${texts().skill}, ${name(skill.slug)}`,
                        skill.modifier,
                      )
                    }
                  />
                </Show>
              </li>
            )}
          </For>
        </ul>
      </EditFrame>
    </section>
  );
}
