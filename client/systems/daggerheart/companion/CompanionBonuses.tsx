import { createMemo, Show } from 'solid-js';
import { useSession } from '../../../core/session';
import type { DiceOperations } from '../../../dice/roller';
import { Bonuses } from '../../../sheet/bonuses/Bonuses';
import type { BlockProps } from '../../../sheet/types';
import { useNotices } from '../../../ui/Notices';
import { daggerheartCompanionBonusConfig } from '../bonusTargets';
import { readCompanion } from './model';
import { useSharedCompanion } from './store';

/** The companion's own bonuses; what they change is the companion's, so it is read again after each. */
export function CompanionBonuses(props: BlockProps<DiceOperations>) {
  const { state } = useSession();
  const { renderAlerts } = useNotices();
  const shared = useSharedCompanion(
    () => props.character.id,
    () => state.accessToken,
    renderAlerts,
  );
  const companionId = createMemo(() => {
    const raw = shared.record();
    const id = raw ? readCompanion(raw).id : '';
    return id === '' ? undefined : id;
  });
  return (
    <Show when={companionId()} keyed>
      {(id) => (
        <Bonuses
          owner={{ provider: 'daggerheart', id }}
          config={daggerheartCompanionBonusConfig}
          onReloadCharacter={() => shared.read()}
        />
      )}
    </Show>
  );
}
