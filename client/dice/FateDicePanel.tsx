import { For, onCleanup, Show } from 'solid-js';
import { sendBotRequest } from '../bot/api';
import { useSession } from '../core/session';
import { BlockBoundary } from '../ui/BlockBoundary';
import { Button } from '../ui/Button';
import { clickOutside } from '../ui/clickOutside';
import { useNotices } from '../ui/Notices';
import { signedModifier } from '../ui/signedModifier';
import { DieFace } from './DieFace';
import type { FateDice } from './fate';
import { Stepper } from './Stepper';
import { SectionTitle, Total } from './sections/common';
import { useDiceTexts } from './useDiceTexts';
import './dice.css';
import { onKeyChange } from '../sheet/keyChange';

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
  const { state: session } = useSession();
  const { renderAlerts } = useNotices();
  const state = () => props.dice.state;
  const send = (values: readonly string[]) => sendBotRequest(session.accessToken, props.characterId, values);
  const shownModifier = () =>
    state().mode === 'check' ? state().bonus + state().modifier : state().modifier;

  onKeyChange(
    () => String(props.characterId),
    () => props.dice.close(),
    { defer: true },
  );

  const closeOnEscape = (event: KeyboardEvent) => {
    if (event.key === 'Escape' && state().mode) props.dice.hide();
  };
  document.addEventListener('keydown', closeOnEscape);
  onCleanup(() => document.removeEventListener('keydown', closeOnEscape));

  return (
    <aside
      class="roll-panel"
      aria-label={texts().fatePanel}
      ref={(element) => clickOutside(element, () => state().mode && props.dice.hide())}
    >
      <Show when={state().mode}>
        <div class="roll-sections">
          <section class="roll-section" aria-label={state().title ?? texts().fateRoll}>
            <SectionTitle title={state().mode === 'check' ? state().title : undefined} />
            <div class="roll-row">
              <For each={[0, 1, 2, 3]}>
                {(index) => (
                  <DieFace type="D6" text={state().result ? faceText(state().result?.rolls[index]) : 'D6'} />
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
          <Button busy class="roll-button" onClick={() => props.dice.roll(send, renderAlerts)}>
            {texts().roll}
          </Button>
        </div>
      </Show>
      <div class="roll-launchers">
        <DieFace
          type="D6"
          text={state().mode ? '×' : 'F'}
          label={state().mode ? texts().close : texts().fateRoll}
          onClick={() => props.dice.toggleFree()}
        />
      </div>
    </aside>
  );
}
