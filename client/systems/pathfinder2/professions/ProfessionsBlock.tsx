import { createEffect, For } from 'solid-js';
import { createStore, reconcile } from 'solid-js/store';
import { useLocalization } from '../../../i18n/Localization';
import { localized } from '../../../i18n/localized';
import type { BlockProps } from '../../../sheet/types';
import { useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { Collapsible } from '../../../ui/Collapsible';
import { LevelBox } from '../../../ui/LevelBox';
import { pathfinder2Reference } from '../reference';
import { type RankGroup, raised, rankKeys, ranksOf } from './ranks';
import { useProfessionTexts } from './texts';
import '../../../sheet/systemBlocks.css';
import './professions.css';

/** Weapon and armour proficiency ranks; each click raises one and saves its whole group. */
export function ProfessionsBlock(props: BlockProps) {
  const texts = useProfessionTexts();
  const { t, locale } = useLocalization();
  const update = useCharacterUpdate(() => props.character);
  const [ranks, setRanks] = createStore({
    weapon_skills: ranksOf(props.character.weapon_skills, 'weapon_skills'),
    armor_skills: ranksOf(props.character.armor_skills, 'armor_skills'),
  });

  // The record holds what the service confirmed; the counters show it again after a refusal.
  const restore = (group: RankGroup) => setRanks(group, reconcile(ranksOf(props.character[group], group)));
  createEffect(() => restore('weapon_skills'));
  createEffect(() => restore('armor_skills'));

  const raise = async (group: RankGroup, key: string) => {
    const next = raised(ranks[group], key);
    setRanks(group, reconcile(next));
    if (await update({ [group]: next }, { onlyHead: true, alert: true })) {
      props.onReplaceCharacter({ [group]: next });
    } else restore(group);
  };

  const names = (group: RankGroup) =>
    group === 'weapon_skills' ? pathfinder2Reference.weaponSkills : pathfinder2Reference.armorSkills;
  const column = (group: RankGroup, title: string) => (
    <div class="pf2-rank-column" data-group={group}>
      <h3 class="system-title">{title}</h3>
      <For each={rankKeys[group]}>
        {(key) => {
          const entry = names(group)[key];
          return (
            <LevelBox
              label={entry ? localized(entry.name, locale()) : key}
              value={ranks[group][key] ?? 0}
              onToggle={() => void raise(group, key)}
            />
          );
        }}
      </For>
    </div>
  );

  return (
    <section class="system-block pf2-professions">
      <Collapsible title={t('professionsPage.weaponCoreSkill')}>
        <div class="pf2-rank-columns">
          {column('weapon_skills', texts().weapons)}
          {column('armor_skills', texts().armor)}
        </div>
      </Collapsible>
    </section>
  );
}
