import { createEffect, For, onCleanup, Show } from 'solid-js';
import { sendBotRequest } from '../bot/api';
import { dieLabels } from '../bot/commands';
import { useSession } from '../core/session';
import { fillPlaceholders } from '../i18n/localized';
import { BlockBoundary } from '../ui/BlockBoundary';
import { Button } from '../ui/Button';
import { clickOutside } from '../ui/clickOutside';
import { useNotices } from '../ui/Notices';
import { DieFace } from './DieFace';
import type { BotSender, DiceRoller } from './roller';
import type { RollerFamily } from './rules';
import { D20Section } from './sections/D20Section';
import { DamageSection } from './sections/DamageSection';
import { DualitySection } from './sections/DualitySection';
import { PercentileSection } from './sections/PercentileSection';
import { PlotSection } from './sections/PlotSection';
import { useDiceTexts } from './useDiceTexts';
import './dice.css';
import { onKeyChange } from '../sheet/keyChange';

export interface RollPanelProps {
  roller: DiceRoller;
  /** The roller family. */
  provider: RollerFamily;
  characterId: string | number;
  /** Daggerheart: the character's advantage die, such as "d6". */
  advantageDice?: string | null;
}

/** The floating dice panel of a sheet; a failure inside it is reported under the key "Roll". */
export function RollPanel(props: RollPanelProps) {
  return (
    <BlockBoundary payload={{ provider: props.provider, key: 'Roll' }}>
      <RollPanelContent {...props} />
    </BlockBoundary>
  );
}

function RollPanelContent(props: RollPanelProps) {
  const texts = useDiceTexts();
  const { state } = useSession();
  const { renderAlerts } = useNotices();
  const roller = () => props.roller;
  const send: BotSender = (values) => sendBotRequest(state.accessToken, props.characterId, values);
  const active = () => roller().active();

  createEffect(() => roller().setAdvantageDice(props.advantageDice));
  // Another character on the same sheet: the last one's rolls are not theirs.
  onKeyChange(
    () => String(props.characterId),
    () => roller().closeAll(),
    { defer: true },
  );

  const closeOnEscape = (event: KeyboardEvent) => {
    if (event.key === 'Escape' && active()) roller().closeAll();
  };
  document.addEventListener('keydown', closeOnEscape);
  onCleanup(() => document.removeEventListener('keydown', closeOnEscape));

  const d20Launcher = () =>
    props.provider === 'dnd' || props.provider === 'cosmere' || props.provider === 'pathfinder';
  const diceBoxShown = () => !active() || roller().state.damage?.open === true;
  const section = { roller: props.roller, send, alert: renderAlerts };

  return (
    <aside
      class="roll-panel"
      classList={{ active: active() }}
      aria-label={texts().panel}
      ref={(element) => clickOutside(element, () => active() && roller().closeAll())}
    >
      <Show when={active()}>
        <div class="roll-sections">
          <D20Section {...section} />
          <PercentileSection {...section} />
          <DualitySection {...section} advantageDice={props.advantageDice} />
          <PlotSection {...section} />
          <DamageSection {...section} />
          <Button busy class="roll-button" onClick={() => roller().roll(send, renderAlerts)}>
            {texts().roll}
          </Button>
        </div>
      </Show>
      <div class="roll-launchers">
        <Show when={d20Launcher()}>
          <DieFace
            type="D20"
            text={roller().state.d20 ? '×' : 'D20'}
            label={roller().state.d20 ? texts().close : texts().freeRoll}
            onClick={() => roller().toggleFreeD20()}
          />
        </Show>
        <Show when={props.provider === 'daggerheart'}>
          <button
            type="button"
            class="die-pair"
            aria-label={roller().state.duality ? texts().close : texts().freeDuality}
            onClick={() => roller().toggleFreeDuality()}
          >
            <Show
              when={roller().state.duality}
              fallback={
                <>
                  <DieFace type="D12" text="" mode="hope" label={texts().hope} />
                  <DieFace type="D12" text="" mode="fear" label={texts().fear} />
                </>
              }
            >
              <DieFace type="D12" text="×" label={texts().close} />
            </Show>
          </button>
        </Show>
        <Show when={props.provider === 'cthulhu7'}>
          <DieFace
            type="D10"
            text={roller().state.percentile ? '×' : 'D100'}
            label={roller().state.percentile ? texts().close : texts().freePercentile}
            onClick={() => roller().toggleFreePercentile()}
          />
        </Show>
        <Show when={props.provider === 'cosmere' && roller().state.d20}>
          <DieFace
            type="D6"
            text={roller().state.plot > 0 ? '×' : 'C'}
            label={texts().plotDice}
            onClick={() => roller().togglePlot()}
          />
        </Show>
        <Show when={diceBoxShown()}>
          <fieldset class="dice-box" aria-label={texts().diceBox}>
            <DieFace
              type="D20"
              text={active() ? '×' : 'Dx'}
              label={active() ? texts().close : texts().diceBox}
              onClick={() => roller().toggleDiceBox()}
            />
            <Show when={active()}>
              <For each={dieLabels}>
                {(die) => (
                  <DieFace
                    type={die}
                    text={die}
                    label={fillPlaceholders(texts().addDie, { die })}
                    onClick={() => roller().addDie(die)}
                  />
                )}
              </For>
            </Show>
          </fieldset>
        </Show>
      </div>
    </aside>
  );
}
