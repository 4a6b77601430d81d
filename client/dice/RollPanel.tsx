import { createEffect, For, Show } from 'solid-js';
import { dieLabels } from '../bot/commands';
import { fillPlaceholders } from '../i18n/localized';
import { BlockBoundary } from '../ui/BlockBoundary';
import { DieFace } from './DieFace';
import { RollPanelFrame } from './RollPanelFrame';
import type { AlertSink, BotSender, DiceRoller } from './roller';
import type { RollerFamily } from './rules';
import { D20Section } from './sections/D20Section';
import { DamageSection } from './sections/DamageSection';
import { DualitySection } from './sections/DualitySection';
import { PercentileSection } from './sections/PercentileSection';
import { PlotSection } from './sections/PlotSection';
import { useDiceTexts } from './useDiceTexts';
import './dice.css';

export interface RollPanelProps {
  roller: DiceRoller;
  /** The roller family. */
  provider: RollerFamily;
  characterId: string | number;
  /** Daggerheart: the character's advantage die, such as "d6". */
  advantageDice?: string | null;
}

/**
 * A launcher's name starts with the text drawn on its die, so a voice command that reads the
 * face out ("click D20") reaches it; the rest says what it does.
 */
function launcherName(face: string, purpose: string): string {
  return `${face}: ${purpose}`;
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
  const roller = () => props.roller;
  const active = () => roller().active();

  createEffect(() => roller().setAdvantageDice(props.advantageDice));

  const d20Launcher = () =>
    props.provider === 'dnd' || props.provider === 'cosmere' || props.provider === 'pathfinder';
  const diceBoxShown = () => !active() || roller().state.damage?.open === true;
  const sections = (send: BotSender, alert: AlertSink) => {
    const section = { roller: props.roller, send, alert };
    return (
      <>
        <D20Section {...section} />
        <PercentileSection {...section} />
        <DualitySection {...section} advantageDice={props.advantageDice} />
        <PlotSection {...section} />
        <DamageSection {...section} />
      </>
    );
  };

  return (
    <RollPanelFrame
      label={texts().panel}
      characterId={props.characterId}
      open={active()}
      active={active()}
      onHide={() => roller().closeAll()}
      onCharacterChange={() => roller().closeAll()}
      onRoll={(send, alert) => roller().roll(send, alert)}
      sections={sections}
      launchers={
        <div class="roll-launchers">
          <Show when={d20Launcher()}>
            <DieFace
              type="D20"
              text={roller().state.d20 ? '×' : 'D20'}
              label={roller().state.d20 ? texts().close : launcherName('D20', texts().freeRoll)}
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
              label={roller().state.percentile ? texts().close : launcherName('D100', texts().freePercentile)}
              onClick={() => roller().toggleFreePercentile()}
            />
          </Show>
          <Show when={props.provider === 'cosmere' && roller().state.d20}>
            <DieFace
              type="D6"
              text={roller().state.plot > 0 ? '×' : 'C'}
              label={roller().state.plot > 0 ? texts().plotDice : launcherName('C', texts().plotDice)}
              onClick={() => roller().togglePlot()}
            />
          </Show>
          <Show when={diceBoxShown()}>
            <fieldset class="dice-box" aria-label={texts().diceBox}>
              <DieFace
                type="D20"
                text={active() ? '×' : 'Dx'}
                label={active() ? texts().close : launcherName('Dx', texts().diceBox)}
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
      }
    />
  );
}
