import { createSignal, Show } from 'solid-js';
import { isSuccessReply, replyErrors } from '../../core/api';
import { useSession } from '../../core/session';
import type { BlockProps } from '../../sheet/types';
import { Button } from '../../ui/Button';
import { useNotices } from '../../ui/Notices';
import { Select } from '../../ui/Select';
import { Toggle } from '../../ui/Toggle';
import { rest } from './api';
import { isObject, numberOf } from './record';
import { useCosmereTexts } from './texts';

export function RestBlock(props: BlockProps) {
  const texts = useCosmereTexts();
  const { state } = useSession();
  const { renderNotice, renderAlerts } = useNotices();
  const [kind, setKind] = createSignal<'short' | 'long' | null>(null);
  const [roll, setRoll] = createSignal(false);
  const [lastRoll, setLastRoll] = createSignal<number | null>(null);
  const die = () => numberOf(props.character.recovery_die, 4);

  const makeRest = async () => {
    const value = kind();
    if (value === null) return;
    const reply = await rest(state.accessToken, props.character.id, {
      value,
      make_rolls: value === 'short' && roll(),
      recovery_die: die(),
      health_max: numberOf(props.character.health_max),
      focus_max: numberOf(props.character.focus_max),
    });
    if (!isSuccessReply(reply)) {
      renderAlerts(replyErrors(reply));
      return;
    }
    if (isObject(reply.character)) props.onReplaceCharacter(reply.character);
    setLastRoll(typeof reply.recovery === 'number' ? reply.recovery : null);
    setKind(null);
    setRoll(false);
    renderNotice(texts().restCompleted);
  };

  return (
    <section class="dnd-block cosmere-rest" aria-label={texts().makeRest}>
      <p>{texts().restText}</p>
      <Select
        label={texts().restType}
        items={{ short: texts().short, long: texts().long }}
        selectedValue={kind()}
        onSelect={(key) => setKind(key === 'short' || key === 'long' ? key : null)}
      />
      <Show when={kind() === 'short'}>
        <Toggle
          label={`${texts().rollRecovery} 1d${die()}`}
          checked={roll()}
          onToggle={() => setRoll(!roll())}
        />
      </Show>
      <Show when={lastRoll() !== null}>
        <p class="cosmere-last-roll">
          {texts().lastRecovery} - {lastRoll()}
        </p>
      </Show>
      <Button busy onClick={makeRest}>
        {texts().makeRest}
      </Button>
    </section>
  );
}
