import { For } from 'solid-js';
import { useLocalization } from '../../../i18n/Localization';
import { numbersOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { useCombatTexts } from './texts';

type Member = 'success' | 'failure';

/** Three boxes per line: ticked ones first; a ticked box takes a mark away, an empty one adds one. */
export function DeathSaves(props: Pick<BlockProps, 'character' | 'onReplaceCharacter'>) {
  const { t } = useLocalization();
  const texts = useCombatTexts();
  const update = useCharacterUpdate(() => props.character);
  const counts = () => numbersOf(props.character.death_saving_throws);

  const change = async (member: Member, ticked: boolean) => {
    const current = counts()[member] ?? 0;
    const next = ticked ? current - 1 : current > 0 ? current + 1 : 1;
    const fields = { death_saving_throws: { ...counts(), [member]: next } };
    if (await update(fields, { onlyHead: true, alert: true })) props.onReplaceCharacter(fields);
  };

  const line = (member: Member, label: string) => (
    <div class="dnd-row" data-death={member}>
      <span class="dnd-death-label">{label}</span>
      <span class="dnd-marks">
        <For each={[0, 1, 2]}>
          {(index) => {
            const ticked = () => index < Math.min(3, counts()[member] ?? 0);
            return (
              <button
                type="button"
                class="dnd-mark"
                classList={{ checked: ticked() }}
                aria-pressed={ticked()}
                aria-label={`${label} ${index + 1}: ${ticked() ? texts().clear : texts().mark}`}
                onClick={() => change(member, ticked())}
              />
            );
          }}
        </For>
      </span>
    </div>
  );

  return (
    <div class="dnd-death-saves">
      <h3 class="dnd-block-title">{t('character.deathSavingThrows')}</h3>
      {line('success', t('character.deathSuccess'))}
      {line('failure', t('character.deathFailure'))}
    </div>
  );
}
