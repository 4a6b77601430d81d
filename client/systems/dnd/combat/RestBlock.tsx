import { createSignal, For } from 'solid-js';
import { createStore } from 'solid-js/store';
import { isSuccessReply, replyErrors } from '../../../core/api';
import { useSession } from '../../../core/session';
import { useLocalization } from '../../../i18n/Localization';
import { numbersOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { Button } from '../../../ui/Button';
import { useNotices } from '../../../ui/Notices';
import { Toggle } from '../../../ui/Toggle';
import { hitDiceRows } from '../abilities/hitDice';
import { type RestBody, rest } from './api';
import { useCombatTexts } from './texts';

type Chosen = RestBody['options'];
const none = (): Chosen => ({ d6: 0, d8: 0, d10: 0, d12: 0 });

/** The chosen count after one click: 0, 1, …, available, then 0 again. */
export function nextChosen(chosen: number, available: number): number {
  return chosen >= available ? 0 : chosen + 1;
}

/** Short and long rests; the service rolls spent hit dice when asked to. */
export function RestBlock(props: BlockProps) {
  const { t } = useLocalization();
  const texts = useCombatTexts();
  const { state } = useSession();
  const { renderNotice, renderAlerts } = useNotices();
  const [chosen, setChosen] = createStore<Chosen>(none());
  const [autoRolls, setAutoRolls] = createSignal(false);
  const rows = () =>
    hitDiceRows(numbersOf(props.character.hit_dice), numbersOf(props.character.spent_hit_dice)).filter(
      (die) => `d${die.size}` in chosen,
    );

  const finish = async (value: RestBody['value']) => {
    const reply = await rest(state.accessToken, props.character.provider, props.character.id, {
      value,
      options: { ...chosen },
      make_rolls: autoRolls(),
    });
    if (!isSuccessReply(reply)) {
      renderAlerts(replyErrors(reply));
      return;
    }
    await props.onReloadCharacter();
    setChosen(none());
    setAutoRolls(false);
    renderNotice(t('alerts.restIsFinished'));
  };

  return (
    <section class="dnd-block dnd-rest">
      <p>{texts().restShortText}</p>
      <div class="dnd-row">
        <For each={rows()}>
          {(die) => {
            const key = `d${die.size}` as keyof Chosen;
            return (
              <button
                type="button"
                class="dnd-rest-die"
                aria-label={`d${die.size}: ${chosen[key]}`}
                onClick={() => setChosen(key, nextChosen(chosen[key], Math.max(0, die.total - die.spent)))}
              >
                <span class="dnd-stat-title">d{die.size}</span> <span>{chosen[key]}</span>
              </button>
            );
          }}
        </For>
      </div>
      <Toggle label={texts().autoRolls} checked={autoRolls()} onToggle={() => setAutoRolls(!autoRolls())} />
      <p>{texts().restLongText}</p>
      <div class="dnd-row">
        <Button busy onClick={() => finish('short_rest')}>
          {texts().shortRest}
        </Button>
        <Button busy onClick={() => finish('long_rest')}>
          {texts().longRest}
        </Button>
      </div>
    </section>
  );
}
