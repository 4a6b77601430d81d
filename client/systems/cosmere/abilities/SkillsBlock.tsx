import { createSignal, For, Show } from 'solid-js';
import { createStore, reconcile } from 'solid-js/store';
import type { DiceOperations } from '../../../dice/roller';
import { useLocalization } from '../../../i18n/Localization';
import { localizedNames } from '../../../i18n/localized';
import { DieButton } from '../../../sheet/controls/DieButton';
import { Stepper } from '../../../sheet/controls/Stepper';
import type { BlockProps } from '../../../sheet/types';
import { replyCharacter, useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { Button } from '../../../ui/Button';
import { EditFrame } from '../../../ui/EditFrame';
import { Select } from '../../../ui/Select';
import { TextInput } from '../../../ui/TextInput';
import {
  type AddedSkill,
  addedSkills,
  attributeKeys,
  newSkillSlug,
  numberOf,
  type SkillRow,
  skillName,
  skillRows,
} from '../record';
import { cosmereReference } from '../reference';
import { useCosmereTexts } from '../texts';
import { createGuidedDraft } from './guidedDraft';

/** The highest rank a tier allows. */
export const highestRank = (tier: number) => Math.min(5, tier + 1);

export function SkillsBlock(props: BlockProps<DiceOperations>) {
  const texts = useCosmereTexts();
  const { locale } = useLocalization();
  const update = useCharacterUpdate(() => props.character);
  const [rows, setRows] = createStore<SkillRow[]>(skillRows(props.character.skills));
  const [added, setAdded] = createStore<Record<string, AddedSkill>>(
    addedSkills(props.character.additional_skills),
  );
  const [points, setPoints] = createSignal(numberOf(props.character.skill_points));
  const [newName, setNewName] = createSignal('');
  const [newAbility, setNewAbility] = createSignal<string | null>(null);

  const editing = createGuidedDraft(
    () => props.character,
    2,
    () => {
      setRows(reconcile(skillRows(props.character.skills)));
      setAdded(reconcile(addedSkills(props.character.additional_skills)));
      setPoints(numberOf(props.character.skill_points));
    },
  );

  const highest = () => highestRank(numberOf(props.character.tier, 1));
  const abilityNames = () => localizedNames(cosmereReference.abilities, locale());
  const byAttribute = (key: string) => rows.filter((row) => row.ability === key);
  const changeRank = (slug: string, by: number) => {
    setRows(
      (row) => row.slug === slug,
      'level',
      (level) => level + by,
    );
    setPoints(points() - by);
  };

  const addSkill = () => {
    const name = newName().trim();
    const ability = newAbility();
    if (name === '' || ability === null) return;
    const slug = newSkillSlug(new Set(rows.map((row) => row.slug)));
    setRows(rows.length, { slug, ability, level: 0, modifier: 0 });
    setAdded(slug, { name, ability });
    setNewName('');
    setNewAbility(null);
  };

  const save = async () => {
    const selected = Object.fromEntries(
      rows.filter((row) => row.level > 0).map((row) => [row.slug, row.level]),
    );
    const reply = await update(
      { selected_skills: selected, additional_skills: { ...added }, skill_points: points() },
      { alert: true },
    );
    if (!reply) return;
    const record = replyCharacter(reply);
    if (record) props.onReplaceCharacter(record);
    editing.close();
  };

  const roll = (row: SkillRow) =>
    props.dice.openD20Test(`/check skill "${row.slug}"`, undefined, row.modifier);

  return (
    <section class="dnd-block cosmere-skills" aria-label={texts().skills}>
      <h2 class="dnd-block-title">{texts().skills}</h2>
      <Show when={numberOf(props.character.skill_points) !== 0}>
        <p class="dnd-notice">
          {texts().skillPoints} - {points()}
        </p>
      </Show>
      <EditFrame
        editMode={editing.editMode()}
        onEnter={editing.enter}
        onCancel={editing.cancel}
        onSave={save}
      >
        <div class="cosmere-skill-groups">
          <For each={attributeKeys}>
            {(key) => (
              <div class="cosmere-skill-group" data-attribute={key}>
                <h3 class="cosmere-skill-group-title">{abilityNames()[key]}</h3>
                <For each={byAttribute(key)}>
                  {(row) => {
                    const name = () => skillName(row.slug, added, locale());
                    return (
                      <div class="cosmere-skill" data-skill={row.slug}>
                        <Show
                          when={editing.editMode()}
                          fallback={
                            <>
                              <span class="cosmere-rank" aria-hidden="true">
                                {'●'.repeat(row.level)}
                                {'○'.repeat(Math.max(0, highest() - row.level))}
                              </span>
                              <span class="cosmere-skill-attribute">{key.toUpperCase()}</span>
                              <span
                                class="cosmere-skill-name"
                                classList={{ 'cosmere-trained': row.level > 0 }}
                              >
                                {name()}
                              </span>
                              <DieButton value={row.modifier} label={name()} onClick={() => roll(row)} />
                            </>
                          }
                        >
                          <Show
                            when={added[row.slug]}
                            fallback={<span class="cosmere-skill-name">{name()}</span>}
                          >
                            <TextInput
                              size="small"
                              placeholder={texts().skillName}
                              value={added[row.slug]?.name ?? ''}
                              onInput={(value) => setAdded(row.slug, 'name', value)}
                            />
                          </Show>
                          <Stepper
                            label={name()}
                            value={row.level}
                            decreaseDisabled={row.level <= 0}
                            increaseDisabled={row.level >= highest()}
                            onDecrease={() => changeRank(row.slug, -1)}
                            onIncrease={() => changeRank(row.slug, 1)}
                          />
                        </Show>
                      </div>
                    );
                  }}
                </For>
              </div>
            )}
          </For>
        </div>
        <Show when={editing.editMode()}>
          <div class="cosmere-add-skill">
            <TextInput placeholder={texts().skillName} value={newName()} onInput={setNewName} />
            <Select
              label={texts().skillAttribute}
              items={abilityNames()}
              selectedValue={newAbility()}
              onSelect={setNewAbility}
            />
            <Button size="small" onClick={addSkill}>
              {texts().addSkill}
            </Button>
          </div>
        </Show>
      </EditFrame>
    </section>
  );
}
