import { For, Show } from 'solid-js';
import { BlockBoundary } from '../ui/BlockBoundary';
import { signedModifier } from '../ui/signedModifier';
import { DieFace } from './DieFace';
import type { FateDice } from './fate';
import { RollPanelFrame } from './RollPanelFrame';
import { Stepper } from './Stepper';
import { SectionTitle, Total } from './sections/common';
import { useDiceTexts } from './useDiceTexts';
import './dice.css';

const faceText = (value: number | undefined) => (value === 1 ? '+' : value === -1 ? '-' : '');

/** The Fate sheet's dice panel: four Fate dice, a check from the sheet or a free roll. */
export function FateDicePanel(props: { dice: FateDice; characterId: string | number }) {
  return (
    <BlockBoundary payload={{ provider: 'fate', key: 'Roll' }}>
      <FatePanelContent {...props} />
    </BlockBoundary>
  );
}

function FatePanelContent(props: { dice: FateDice; characterId: string | number }) {
  const texts = useDiceTexts();
  // A blank face has no text of its own, so each rolled face is named for what it shows.
  const faceLabel = (value: number | undefined) =>
    value === 1 ? texts().fatePlus : value === -1 ? texts().fateMinus : texts().fateBlank;
  const state = () => props.dice.state;
  const shownModifier = () =>
    state().mode === 'check' ? state().bonus + state().modifier : state().modifier;

  return (
    <RollPanelFrame
      label={texts().fatePanel}
      characterId={props.characterId}
      open={!!state().mode}
      onHide={() => props.dice.hide()}
      onCharacterChange={() => props.dice.close()}
      onRoll={(send, alert) => props.dice.roll(send, alert)}
      sections={() => (
        <section class="roll-section" aria-label={state().title ?? texts().fateRoll}>
          <SectionTitle title={state().mode === 'check' ? state().title : undefined} />
          <div class="roll-row">
            <For each={[0, 1, 2, 3]}>
              {(index) => (
                <DieFace
                  type="D6"
                  text={state().result ? faceText(state().result?.rolls[index]) : 'D6'}
                  label={state().result ? faceLabel(state().result?.rolls[index]) : undefined}
                />
              )}
            </For>
            <Show when={shownModifier() !== 0}>
              <span class="roll-modifier">{signedModifier(shownModifier())}</span>
            </Show>
            <Total value={state().result?.total} />
          </div>
          <div class="roll-controls">
            <Stepper
              value={state().modifier}
              signed
              what={texts().modifier}
              onChange={(delta) => props.dice.changeModifier(delta)}
            />
          </div>
        </section>
      )}
      launchers={
        <div class="roll-launchers">
          <DieFace
            type="D6"
            text={state().mode ? '×' : 'F'}
            label={state().mode ? texts().close : texts().fateRoll}
            onClick={() => props.dice.toggleFree()}
          />
        </div>
      }
    />
  );
}
