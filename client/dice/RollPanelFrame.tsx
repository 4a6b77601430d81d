import { type JSX, onCleanup, Show } from 'solid-js';
import { botEntryErrors, sendBotRequest } from '../bot/api';
import { useSession } from '../core/session';
import { onKeyChange } from '../sheet/keyChange';
import { Button } from '../ui/Button';
import { clickOutside } from '../ui/clickOutside';
import { useNotices } from '../ui/Notices';
import type { AlertSink, BotSender } from './roller';
import { useDiceTexts } from './useDiceTexts';
import './dice.css';

export interface RollPanelFrameProps {
  label: string;
  characterId: string | number;
  /** A roll is open: its sections and the "Roll" button are shown. */
  open: boolean;
  /** Marks the panel while a roll is open. */
  active?: boolean;
  /** Puts the open roll away (Escape, a click outside the panel). */
  onHide: () => void;
  /** Forgets the open roll: another character's rolls are not this one's. */
  onCharacterChange: () => void;
  onRoll: (send: BotSender, alert: AlertSink) => Promise<unknown>;
  /** The open roll's sections, given the sender of this character's bot requests and the alerts. */
  sections: (send: BotSender, alert: AlertSink) => JSX.Element;
  /** Dice that start a roll, below the sections. */
  launchers?: JSX.Element;
}

/** The floating dice panel every sheet shares; the roll systems fill in its sections and launchers. */
export function RollPanelFrame(props: RollPanelFrameProps) {
  const texts = useDiceTexts();
  const { state } = useSession();
  const { renderAlerts } = useNotices();
  const send: BotSender = async (values) => {
    const reply = await sendBotRequest(state.accessToken, props.characterId, values);
    // The service rolls the rest of a request when it refuses a command alone; say why here,
    // as every roll goes through this one sender.
    const refused = botEntryErrors(reply);
    if (refused.length > 0) renderAlerts(refused);
    return reply;
  };

  onKeyChange(
    () => String(props.characterId),
    () => props.onCharacterChange(),
    { defer: true },
  );

  const closeOnEscape = (event: KeyboardEvent) => {
    if (event.key === 'Escape' && props.open) props.onHide();
  };
  document.addEventListener('keydown', closeOnEscape);
  onCleanup(() => document.removeEventListener('keydown', closeOnEscape));

  return (
    <aside
      class="roll-panel"
      classList={{ active: props.active }}
      aria-label={props.label}
      ref={(element) => clickOutside(element, () => props.open && props.onHide())}
    >
      <Show when={props.open}>
        <div class="roll-sections">
          {props.sections(send, renderAlerts)}
          <Button busy class="roll-button" onClick={() => props.onRoll(send, renderAlerts)}>
            {texts().roll}
          </Button>
        </div>
      </Show>
      {props.launchers}
    </aside>
  );
}
