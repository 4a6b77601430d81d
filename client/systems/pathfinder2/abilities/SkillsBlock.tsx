import { createEffect, createSignal, For, on, Show } from 'solid-js';
import { createStore, reconcile } from 'solid-js/store';
import type { DiceOperations } from '../../../dice/roller';
import { useLocalization } from '../../../i18n/Localization';
import { DieButton } from '../../../sheet/controls/DieButton';
import { Stepper } from '../../../sheet/controls/Stepper';
import { currentGuideStep } from '../../../sheet/guideStep';
import { isObject, numberOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { replyCharacter, useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { Button } from '../../../ui/Button';
import { EditFrame } from '../../../ui/EditFrame';
import { LevelBox } from '../../../ui/LevelBox';
import { TextInput } from '../../../ui/TextInput';
import { referenceName } from '../../reference';
import { pathfinder2Reference } from '../reference';
import {
  boostText,
  groupedSkills,
  maxSkillRank,
  newLoreSlug,
  type SkillRecord,
  selectedSkillsBody,
  skillsOf,
} from './rules';
import { usePathfinder2AbilityTexts } from './texts';
import '../../dnd/dnd.css';
import './abilities.css';

const loresOf = (value: unknown): Record<string, string> =>
  isObject(value)
    ? Object.fromEntries(
        Object.entries(value).filter((entry): entry is [string, string] => typeof entry[1] === 'string'),
      )
    : {};

const isTableSkill = (slug: string) => Object.hasOwn(pathfinder2Reference.skills, slug);

export function SkillsBlock(props: BlockProps<DiceOperations>) {
  const texts = usePathfinder2AbilityTexts();
  const { locale } = useLocalization();
  const update = useCharacterUpdate(() => props.character);
  const [working, setWorking] = createStore<{ skills: SkillRecord[]; lores: Record<string, string> }>({
    skills: skillsOf(props.character.skills),
    lores: loresOf(props.character.lores),
  });
  const [editMode, setEditMode] = createSignal(currentGuideStep(props.character) === 2);
  const [newLore, setNewLore] = createSignal('');

  const reset = () => {
    setWorking('skills', reconcile(skillsOf(props.character.skills)));
    setWorking('lores', reconcile(loresOf(props.character.lores)));
    setNewLore('');
  };

  createEffect(
    on(
      () => props.character,
      (character, previous) => {
        if (previous === undefined) return;
        const step = currentGuideStep(character);
        if (character.id !== previous.id || step === 1) {
          reset();
          setEditMode(step === 2);
        } else if (step !== currentGuideStep(previous)) {
          // The guide moved on: what the user is editing stays, only the flag follows the guide.
          setEditMode(step === 2);
        }
      },
    ),
  );

  const lores = () => (editMode() ? working.lores : loresOf(props.character.lores));
  const name = (slug: string) =>
    referenceName(pathfinder2Reference.skills, slug, locale()) ?? lores()[slug] ?? slug;
  const abilityName = (key: string) => referenceName(pathfinder2Reference.abilities, key, locale()) ?? key;
  const shown = () => groupedSkills(editMode() ? working.skills : skillsOf(props.character.skills));
  const indexOf = (slug: string) => working.skills.findIndex((skill) => skill.slug === slug);
  const boosts = () => (isObject(props.character.skill_boosts) ? props.character.skill_boosts : undefined);
  const skillOrAbilityName = (key: string) =>
    referenceName(pathfinder2Reference.skills, key, locale()) ?? abilityName(key);

  const addLore = () => {
    const text = newLore().trim();
    if (text === '') return;
    const taken = new Set([...working.skills.map((skill) => skill.slug), ...Object.keys(working.lores)]);
    const slug = newLoreSlug(taken);
    setWorking('skills', working.skills.length, { slug, ability: 'int', level: 0, modifier: 0 });
    setWorking('lores', slug, text);
    setNewLore('');
  };

  const save = async () => {
    const reply = await update(
      { selected_skills: selectedSkillsBody(working.skills), lores: { ...working.lores } },
      { alert: true },
    );
    if (!reply) return;
    const record = replyCharacter(reply);
    if (record) props.onReplaceCharacter(record);
    setEditMode(false);
    reset();
  };

  return (
    <section class="dnd-block pf2-skills" aria-label={texts().skills}>
      <h2 class="dnd-block-title">{texts().skills}</h2>
      <Show when={boosts()}>
        {(map) => (
          <div class="dnd-notice">
            <p>{texts().improveSkills}</p>
            <p>{boostText(map(), skillOrAbilityName, texts().free)}</p>
          </div>
        )}
      </Show>
      <Show when={editMode()}>
        <p class="dnd-notice">
          {texts().maxSkillRank}
          {maxSkillRank(numberOf(props.character.level, 1))}
        </p>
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
              <li class="pf2-skill" data-skill={skill.slug}>
                <Show
                  when={editMode()}
                  fallback={
                    <>
                      <LevelBox value={skill.level} />
                      <span class="dnd-skill-ability">{skill.ability.toUpperCase()}</span>
                      <span class="dnd-skill-name" classList={{ emphasised: skill.level > 0 }}>
                        {name(skill.slug)}
                      </span>
                      <DieButton
                        value={skill.modifier}
                        label={name(skill.slug)}
                        onClick={() =>
                          props.dice.openD20Test(`/check skill "${skill.slug}"`, undefined, skill.modifier)
                        }
                      />
                    </>
                  }
                >
                  <Stepper
                    label={name(skill.slug)}
                    value={skill.level}
                    decreaseDisabled={skill.level <= 0}
                    increaseDisabled={skill.level >= 4}
                    onDecrease={() => setWorking('skills', indexOf(skill.slug), 'level', skill.level - 1)}
                    onIncrease={() => setWorking('skills', indexOf(skill.slug), 'level', skill.level + 1)}
                  />
                  <span class="dnd-skill-ability">{skill.ability.toUpperCase()}</span>
                  <Show when={!isTableSkill(skill.slug)} fallback={<span>{name(skill.slug)}</span>}>
                    <TextInput
                      size="small"
                      placeholder={texts().loreName}
                      value={working.lores[skill.slug] ?? ''}
                      onInput={(text) => setWorking('lores', skill.slug, text)}
                    />
                  </Show>
                  <span />
                </Show>
              </li>
            )}
          </For>
        </ul>
        <Show when={editMode()}>
          <div class="pf2-add-lore">
            <TextInput
              size="small"
              placeholder={texts().newLore}
              value={newLore()}
              onInput={setNewLore}
              onEnter={addLore}
            />
            <Button variant="outlined" size="small" onClick={addLore}>
              {texts().addSkill}
            </Button>
          </div>
        </Show>
      </EditFrame>
    </section>
  );
}
