import { createEffect, createResource, createSignal, For, on, Show } from 'solid-js';
import { isSuccessReply } from '../../../core/api';
import { useSession } from '../../../core/session';
import { useLocalization } from '../../../i18n/Localization';
import { localizedNames } from '../../../i18n/localized';
import { createCharacterId } from '../../../sheet/characterId';
import { fetchCatalogue } from '../../../sheet/equipment/api';
import { Languages } from '../../../sheet/languages/Languages';
import { flipped, isDnd2024, isObject, objectsOf, stringsOf, textOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { BlockBoundary } from '../../../ui/BlockBoundary';
import { Collapsible } from '../../../ui/Collapsible';
import { Toggle } from '../../../ui/Toggle';
import { dnd2024Reference } from '../reference';
import { useProfessionTexts } from './texts';

export interface CatalogueEntry {
  slug: string;
  name: string;
  kind: string;
  weaponSkill: string;
}

export function catalogueEntriesOf(value: unknown): CatalogueEntry[] {
  return objectsOf(value).map((item) => ({
    slug: textOf(item.slug) || String(item.id ?? ''),
    name: textOf(item.name),
    kind: textOf(item.kind),
    weaponSkill: isObject(item.info) ? textOf(item.info.weapon_skill) : '',
  }));
}

export function byName(items: readonly CatalogueEntry[]): CatalogueEntry[] {
  return [...items].sort((a, b) => a.name.localeCompare(b.name));
}

type ReloadedList =
  'selected_feats' | 'weapon_mastery' | 'weapon_core_skills' | 'armor_proficiency' | 'weapon_skills';

/** What the character is proficient with; every tick sends the whole changed list. */
export function ProfessionsTab(props: BlockProps) {
  const characterId = createCharacterId(props);
  const texts = useProfessionTexts();
  const { t, locale } = useLocalization();
  const { state } = useSession();
  const update = useCharacterUpdate(() => props.character);
  const [tools, setTools] = createSignal(stringsOf(props.character.tools));
  const [music, setMusic] = createSignal(stringsOf(props.character.music));

  createEffect(
    on(
      characterId,
      () => {
        setTools(stringsOf(props.character.tools));
        setMusic(stringsOf(props.character.music));
      },
      { defer: true },
    ),
  );

  const [catalogue] = createResource(
    () => [characterId(), props.character.provider] as const,
    async ([, provider]) => {
      const reply = await fetchCatalogue(state.accessToken, provider);
      return isSuccessReply(reply) ? catalogueEntriesOf(reply.items) : undefined;
    },
  );

  // The record's lists are reloaded: the service may derive other values from them.
  const toggleReloaded = async (member: ReloadedList, key: string) => {
    const reply = await update(
      { [member]: flipped(stringsOf(props.character[member]), key) },
      { alert: true },
    );
    if (reply) await props.onReloadCharacter();
  };

  const toggleLocal = async (member: 'tools' | 'music', key: string) => {
    const current = member === 'tools' ? tools() : music();
    const next = flipped(current, key);
    if (!(await update({ [member]: next }, { alert: true }))) return;
    (member === 'tools' ? setTools : setMusic)(next);
  };

  const checkboxes = (
    items: Readonly<Record<string, string>>,
    checked: (key: string) => boolean,
    onToggle: (key: string) => void,
  ) => (
    <div class="dnd-checkboxes">
      <For each={Object.entries(items)}>
        {([key, label]) => <Toggle label={label} checked={checked(key)} onToggle={() => onToggle(key)} />}
      </For>
    </div>
  );

  const named = (items: readonly CatalogueEntry[]) =>
    Object.fromEntries(byName(items).map((item) => [item.slug, item.name]));
  const inList = (member: string) => (key: string) => stringsOf(props.character[member]).includes(key);

  return (
    <section class="dnd-block dnd-professions">
      <Show when={isDnd2024(props.character)}>
        <Collapsible title={t('professionsPage.fightingFeats')}>
          {checkboxes(
            localizedNames(dnd2024Reference.feats.fighting, locale()),
            inList('selected_feats'),
            (key) => toggleReloaded('selected_feats', key),
          )}
        </Collapsible>
      </Show>
      <BlockBoundary payload={{ character_id: props.character.id, key: 'Languages' }}>
        <Languages
          character={props.character}
          defaults={dnd2024Reference.languages}
          onReplaceCharacter={props.onReplaceCharacter}
        />
      </BlockBoundary>
      <Show when={isDnd2024(props.character)}>
        <Collapsible title={texts().weaponMastery}>
          {checkboxes(
            localizedNames(dnd2024Reference.weaponMasteries, locale()),
            inList('weapon_mastery'),
            (key) => toggleReloaded('weapon_mastery', key),
          )}
        </Collapsible>
      </Show>
      <Show when={catalogue()}>
        {(items) => (
          <>
            <Collapsible title={t('professionsPage.weaponCoreSkill')}>
              {checkboxes(
                { light: t('dnd.coreWeaponSkills.light'), martial: t('dnd.coreWeaponSkills.martial') },
                inList('weapon_core_skills'),
                (key) => toggleReloaded('weapon_core_skills', key),
              )}
              {checkboxes(
                {
                  light: t('dnd.coreArmorSkills.light'),
                  medium: t('dnd.coreArmorSkills.medium'),
                  heavy: t('dnd.coreArmorSkills.heavy'),
                  shield: t('dnd.coreArmorSkills.shield'),
                },
                inList('armor_proficiency'),
                (key) => toggleReloaded('armor_proficiency', key),
              )}
            </Collapsible>
            <Collapsible title={t('professionsPage.weaponSkills')}>
              <div class="dnd-columns">
                <div>
                  <p class="emphasised">{t('professionsPage.lightWeaponSkills')}</p>
                  {checkboxes(
                    named(items().filter((item) => item.weaponSkill === 'light')),
                    inList('weapon_skills'),
                    (key) => toggleReloaded('weapon_skills', key),
                  )}
                </div>
                <div>
                  <p class="emphasised">{t('professionsPage.martialWeaponSkills')}</p>
                  {checkboxes(
                    named(items().filter((item) => item.weaponSkill === 'martial')),
                    inList('weapon_skills'),
                    (key) => toggleReloaded('weapon_skills', key),
                  )}
                </div>
              </div>
            </Collapsible>
            <Collapsible title={t('professionsPage.tools')}>
              {checkboxes(
                named(items().filter((item) => item.kind === 'tools')),
                (key) => tools().includes(key),
                (key) => toggleLocal('tools', key),
              )}
            </Collapsible>
            <Collapsible title={t('professionsPage.music')}>
              {checkboxes(
                named(items().filter((item) => item.kind === 'music')),
                (key) => music().includes(key),
                (key) => toggleLocal('music', key),
              )}
            </Collapsible>
          </>
        )}
      </Show>
    </section>
  );
}
