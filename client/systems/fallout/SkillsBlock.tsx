import { createEffect, For, on, Show } from 'solid-js';
import { createStore, reconcile } from 'solid-js/store';
import type { TwoD20Operations } from '../../dice/twoD20';
import { useLocalization } from '../../i18n/Localization';
import { localized } from '../../i18n/localized';
import { createCharacterId } from '../../sheet/characterId';
import { Stepper } from '../../sheet/controls/Stepper';
import { createGuideEditMode } from '../../sheet/guideEditMode';
import { currentGuideStep } from '../../sheet/guideStep';
import { numberOf, objectsOf, textOf } from '../../sheet/record';
import { TargetDie } from '../../sheet/TargetDie';
import type { BlockProps } from '../../sheet/types';
import { replyCharacter, useCharacterUpdate } from '../../sheet/useCharacterUpdate';
import { EditFrame } from '../../ui/EditFrame';
import { useNotices } from '../../ui/Notices';
import { Toggle } from '../../ui/Toggle';
import { referenceName } from '../reference';
import { falloutAttributeKeys, falloutReference } from './reference';
import { countedRank, maxRank, skillsRefusal } from './skills';
import { useFalloutTexts } from './texts';

interface SkillEntry {
  slug: string;
  ability: string;
  rank: number;
  tagged: boolean;
  modifier: number;
  attributeModifier: number;
}

const skillsOf = (value: unknown): SkillEntry[] =>
  objectsOf(value).map((entry) => ({
    slug: textOf(entry.slug),
    ability: textOf(entry.ability),
    rank: numberOf(entry.level),
    tagged: entry.expertise === true,
    modifier: numberOf(entry.modifier),
    attributeModifier: numberOf(entry.attribute_modifier),
  }));

/** Skills grouped by attribute, with tag choices and ranks bought with skill points. */
export function SkillsBlock(props: BlockProps<TwoD20Operations>) {
  const characterId = createCharacterId(props);
  const texts = useFalloutTexts();
  const { locale } = useLocalization();
  const { renderAlert } = useNotices();
  const update = useCharacterUpdate(() => props.character);
  const [working, setWorking] = createStore({
    skills: skillsOf(props.character.skills),
    points: numberOf(props.character.skill_boosts),
    tags: numberOf(props.character.tag_skill_boosts),
  });
  const [editMode, setEditMode] = createGuideEditMode(() => props.character, 2);
  const restore = () =>
    setWorking(
      reconcile({
        skills: skillsOf(props.character.skills),
        points: numberOf(props.character.skill_boosts),
        tags: numberOf(props.character.tag_skill_boosts),
      }),
    );

  createEffect(
    on(
      characterId,
      () => {
        restore();
        setEditMode(currentGuideStep(props.character) === 2);
      },
      { defer: true },
    ),
  );
  // Out of edit mode the block shows the saved record: the targets of a save, new attributes,
  // the points a level brings. In edit mode the player's unsaved choices stay.
  createEffect(
    on(
      [() => props.character, editMode],
      () => {
        if (!editMode()) restore();
      },
      { defer: true },
    ),
  );

  const level = () => numberOf(props.character.level, 1);
  const name = (slug: string) => referenceName(falloutReference.skills, slug, locale()) ?? slug;
  const shortName = (key: string) => {
    const entry = falloutReference.abilities[key];
    return entry ? localized(entry.shortName, locale()) : key;
  };
  const skillsOfAbility = (key: string) => working.skills.filter((skill) => skill.ability === key);
  const sorted = () => [...working.skills].sort((a, b) => name(a.slug).localeCompare(name(b.slug)));
  const index = (slug: string) => working.skills.findIndex((skill) => skill.slug === slug);

  const toggleTag = (slug: string) => {
    const i = index(slug);
    const skill = working.skills[i];
    if (!skill) return;
    if (skill.tagged) {
      setWorking('skills', i, 'tagged', false);
      setWorking('tags', (tags) => tags + 1);
    } else if (working.tags > 0) {
      setWorking('skills', i, 'tagged', true);
      setWorking('tags', (tags) => tags - 1);
    }
  };
  const step = (slug: string, by: number) => {
    const i = index(slug);
    setWorking('skills', i, 'rank', (rank) => rank + by);
    setWorking('points', (points) => points - by);
  };

  const roll = (skill: SkillEntry) => {
    const skillName = name(skill.slug).replaceAll('"', '');
    props.dice.openDiceRoll(
      `/check skill "${skillName}"`,
      `${texts().skill}, ${name(skill.slug)}`,
      skill.modifier + skill.attributeModifier,
      skill.tagged ? skill.modifier : 1,
    );
  };

  const save = async () => {
    const refusal = skillsRefusal(
      working.skills.map((skill) => ({
        slug: skill.slug,
        name: name(skill.slug),
        rank: skill.rank,
        tagged: skill.tagged,
      })),
      level(),
      working.points,
      working.tags,
    );
    if (refusal) {
      renderAlert(
        refusal.kind === 'spendAllSkill'
          ? texts().spendAllSkill
          : `${texts()[refusal.kind]}: ${refusal.names.join(', ')}`,
      );
      return;
    }
    const reply = await update(
      {
        skills: Object.fromEntries(working.skills.map((skill) => [skill.slug, skill.rank])),
        tag_skills: working.skills.filter((skill) => skill.tagged).map((skill) => skill.slug),
      },
      { alert: true },
    );
    const record = replyCharacter(reply);
    if (!record) return;
    props.onReplaceCharacter(record);
    setEditMode(false);
  };

  return (
    <section class="system-block fallout-skills" aria-label={texts().skills}>
      <h2 class="system-title">{texts().skills}</h2>
      <p class="system-line">
        {texts().skillPoints} {working.points}
      </p>
      <p class="system-line">
        {texts().tagSkills} {working.tags}
      </p>
      <EditFrame
        editMode={editMode()}
        onEnter={() => setEditMode(true)}
        onCancel={() => {
          restore();
          setEditMode(false);
        }}
        onSave={save}
      >
        <Show
          when={editMode()}
          fallback={
            <For each={falloutAttributeKeys}>
              {(key) => (
                <Show when={skillsOfAbility(key).length > 0}>
                  <ul
                    class="system-list"
                    aria-label={referenceName(falloutReference.abilities, key, locale()) ?? key}
                  >
                    <For each={skillsOfAbility(key)}>
                      {(skill) => (
                        <li class="system-row" data-skill={skill.slug}>
                          <span class="fallout-rank" aria-hidden="true">
                            {'●'.repeat(Math.max(0, Math.min(skill.modifier, 8)))}
                          </span>
                          <span class="system-short">{shortName(skill.ability)}</span>
                          <span class="system-row-name">
                            <Show when={skill.tagged} fallback={name(skill.slug)}>
                              <strong>{name(skill.slug)}</strong>
                            </Show>
                          </span>
                          <TargetDie
                            value={skill.modifier + skill.attributeModifier}
                            label={`${texts().skill}, ${name(skill.slug)}`}
                            onClick={() => roll(skill)}
                          />
                        </li>
                      )}
                    </For>
                  </ul>
                </Show>
              )}
            </For>
          }
        >
          <p class="system-notice">{texts().maxRankWarning}</p>
          <ul class="system-list">
            <For each={sorted()}>
              {(skill) => (
                <li class="system-row" data-skill={skill.slug}>
                  <Toggle
                    checked={skill.tagged}
                    aria-label={`${texts().tag} ${name(skill.slug)}`}
                    onToggle={() => toggleTag(skill.slug)}
                  />
                  <span class="system-row-name">{name(skill.slug)}</span>
                  <Stepper
                    label={name(skill.slug)}
                    value={skill.rank}
                    decreaseDisabled={skill.rank <= 0}
                    increaseDisabled={countedRank(skill.rank, skill.tagged) >= maxRank(level())}
                    onDecrease={() => step(skill.slug, -1)}
                    onIncrease={() => step(skill.slug, 1)}
                  />
                </li>
              )}
            </For>
          </ul>
        </Show>
      </EditFrame>
    </section>
  );
}
