import { createEffect, createSignal, For, on, Show } from 'solid-js';
import { createStore, reconcile } from 'solid-js/store';
import type { DiceOperations } from '../../dice/roller';
import { createGuideEditMode } from '../../sheet/guideEditMode';
import { currentGuideStep } from '../../sheet/guideStep';
import { flipped, isObject, numberOf, objectsOf, stringsOf, textOf } from '../../sheet/record';
import { TargetDie } from '../../sheet/TargetDie';
import type { BlockProps, CharacterRecord } from '../../sheet/types';
import { replyCharacter, useCharacterUpdate } from '../../sheet/useCharacterUpdate';
import { Button } from '../../ui/Button';
import { EditFrame } from '../../ui/EditFrame';
import { TextInput } from '../../ui/TextInput';
import { Toggle } from '../../ui/Toggle';
import { newSkillSlug } from './skills';
import { fifth, half, useCthulhuTexts } from './texts';

interface Skill {
  slug: string;
  name: string;
  level: number;
}

interface Working {
  skills: Skill[];
  selected: Record<string, string>;
  improved: string[];
  hidden: string[];
  additional: Record<string, { name: string; start: string }>;
}

const workingOf = (character: CharacterRecord): Working => {
  const selected: Record<string, string> = {};
  if (isObject(character.selected_skills)) {
    for (const [slug, points] of Object.entries(character.selected_skills)) {
      if (typeof points === 'number' || typeof points === 'string') selected[slug] = String(points);
    }
  }
  const additional: Working['additional'] = {};
  if (isObject(character.additional_skills)) {
    for (const [slug, entry] of Object.entries(character.additional_skills)) {
      if (isObject(entry)) additional[slug] = { name: textOf(entry.name), start: String(entry.start ?? '') };
    }
  }
  return {
    skills: objectsOf(character.skills).map((entry) => ({
      slug: textOf(entry.slug),
      name: textOf(entry.name),
      level: numberOf(entry.level),
    })),
    selected,
    improved: stringsOf(character.improved_skills),
    hidden: stringsOf(character.hidden_skills),
    additional,
  };
};

const byName = (a: Skill, b: Skill) => a.name.localeCompare(b.name);

/** Skill values with their checks; in edit mode points, improvement marks, hiding and custom skills. */
export function SkillsBlock(props: BlockProps<DiceOperations>) {
  const texts = useCthulhuTexts();
  const update = useCharacterUpdate(() => props.character);
  const [working, setWorking] = createStore(workingOf(props.character));
  const [editMode, setEditMode] = createGuideEditMode(() => props.character, 2);
  const [newName, setNewName] = createSignal('');
  const [newStart, setNewStart] = createSignal('1');

  createEffect(
    on(
      () => [props.character.id, props.character.updated_at],
      () => {
        setWorking(reconcile(workingOf(props.character)));
        setEditMode(currentGuideStep(props.character) === 2);
      },
      { defer: true },
    ),
  );

  const shown = () =>
    objectsOf(props.character.skills)
      .filter((entry) => entry.hidden !== true)
      .map((entry) => ({
        slug: textOf(entry.slug),
        name: textOf(entry.name),
        level: numberOf(entry.level),
        improved: entry.improved === true,
      }))
      .sort(byName);

  const addSkill = () => {
    const name = newName().trim();
    const start = Number.parseInt(newStart(), 10);
    if (name === '' || !Number.isFinite(start)) return;
    const slug = newSkillSlug(working.skills.map((skill) => skill.slug));
    setWorking('skills', (skills) => [...skills, { slug, name, level: start }]);
    setWorking('additional', slug, { name, start: String(start) });
    setNewName('');
    setNewStart('1');
  };

  const save = async () => {
    const reply = await update(
      {
        selected_skills: { ...working.selected },
        improved_skills: [...working.improved],
        hidden_skills: [...working.hidden],
        additional_skills: Object.fromEntries(
          Object.entries(working.additional).map(([slug, entry]) => [
            slug,
            { name: entry.name, start: entry.start },
          ]),
        ),
      },
      { alert: true },
    );
    const record = replyCharacter(reply);
    if (!record) return;
    props.onReplaceCharacter(record);
    setEditMode(false);
  };

  return (
    <section class="system-block cthulhu-skills" aria-label={texts().skills}>
      <h2 class="system-title">{texts().skills}</h2>
      <EditFrame
        editMode={editMode()}
        onEnter={() => setEditMode(true)}
        onCancel={() => {
          setWorking(reconcile(workingOf(props.character)));
          setEditMode(false);
        }}
        onSave={save}
      >
        <Show
          when={editMode()}
          fallback={
            <ul class="system-list">
              <For each={shown()}>
                {(skill) => (
                  <li class="system-row" data-skill={skill.slug}>
                    <span class="system-row-name">
                      <Show when={skill.improved} fallback={skill.name}>
                        <strong>{skill.name}</strong>
                      </Show>
                    </span>
                    <TargetDie
                      value={skill.level}
                      label={skill.name}
                      onClick={() =>
                        props.dice.openCthulhuTest(
                          `/check skill "${skill.slug.replaceAll('"', '')}"`,
                          skill.name,
                          skill.level,
                        )
                      }
                    />
                    <span class="system-parts">
                      {half(skill.level)} / {fifth(skill.level)}
                    </span>
                  </li>
                )}
              </For>
            </ul>
          }
        >
          <ul class="system-list">
            <For each={[...working.skills].sort(byName)}>
              {(skill) => {
                const hidden = () => working.hidden.includes(skill.slug);
                return (
                  <li
                    class="system-row"
                    classList={{ 'system-row-dimmed': hidden() }}
                    data-skill={skill.slug}
                  >
                    <Toggle
                      checked={working.improved.includes(skill.slug)}
                      aria-label={`${texts().improved} ${skill.name}`}
                      onToggle={() => setWorking('improved', (list) => flipped(list, skill.slug))}
                    />
                    <span class="system-row-name">{skill.name}</span>
                    <TextInput
                      size="small"
                      placeholder={`${texts().points} ${skill.name}`}
                      value={working.selected[skill.slug] ?? ''}
                      onInput={(text) => setWorking('selected', skill.slug, text)}
                    />
                    <Button
                      variant="text"
                      size="small"
                      aria-label={`${hidden() ? texts().show : texts().hide} ${skill.name}`}
                      onClick={() => setWorking('hidden', (list) => flipped(list, skill.slug))}
                    >
                      {hidden() ? texts().show : texts().hide}
                    </Button>
                  </li>
                );
              }}
            </For>
          </ul>
          <div class="system-header">
            <TextInput label={texts().skillName} value={newName()} onInput={setNewName} />
            <TextInput label={texts().startValue} kind="numeric" value={newStart()} onInput={setNewStart} />
            <Button variant="outlined" onClick={addSkill}>
              {texts().add}
            </Button>
          </div>
        </Show>
      </EditFrame>
    </section>
  );
}
