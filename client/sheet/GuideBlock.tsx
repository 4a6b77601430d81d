import { type JSX, Show } from 'solid-js';
import { isSuccessReply } from '../core/api';
import { useSession } from '../core/session';
import { Button } from '../ui/Button';
import { updateCharacter } from './api';
import { currentGuideStep } from './guideStep';
import type { CharacterRecord, ReloadCharacter } from './types';
import { useSheetTexts } from './useSheetTexts';

export interface GuideBlockProps {
  character: CharacterRecord;
  /** The step this block is about; absent for blocks that are no step. */
  guideStep?: number;
  helpMessage?: string;
  /** The last step: "Finish" instead of "Next step". */
  finishGuideStep?: boolean;
  onReloadCharacter: ReloadCharacter;
  /** Called once the step has been left, e.g. to open the tab of the next step. */
  onNextClick?: () => void;
  children?: JSX.Element;
}

/**
 * Walks a new character through its first steps: the block of the current step shows its
 * help and the buttons to go on; every other block is dimmed while a guide runs, but stays usable.
 */
export function GuideBlock(props: GuideBlockProps) {
  const texts = useSheetTexts();
  const { state } = useSession();
  const step = () => currentGuideStep(props.character);
  const isCurrent = () => props.guideStep !== undefined && step() === props.guideStep;

  const moveTo = async (next: number | null) => {
    const reply = await updateCharacter(state.accessToken, props.character.provider, props.character.id, {
      character: { guide_step: next },
      only_head: true,
    });
    // A failure leaves the guide where it was; the buttons can simply be pressed again.
    if (!isSuccessReply(reply)) return;
    await props.onReloadCharacter();
    props.onNextClick?.();
  };

  return (
    <div class="guide-block" classList={{ dimmed: step() !== null && !isCurrent() }}>
      <Show when={isCurrent() && props.helpMessage}>
        <div class="guide-help" role="note" aria-label={texts().guide}>
          <p>{props.helpMessage}</p>
          <div class="guide-actions">
            {/* Busy buttons: a double press must not skip a step. */}
            <Button busy variant="outlined" size="small" onClick={() => moveTo(null)}>
              {texts().skip}
            </Button>
            <Show
              when={props.finishGuideStep}
              fallback={
                <Button busy size="small" onClick={() => moveTo((step() ?? 0) + 1)}>
                  {texts().nextStep}
                </Button>
              }
            >
              <Button busy size="small" onClick={() => moveTo(null)}>
                {texts().finish}
              </Button>
            </Show>
          </div>
        </div>
      </Show>
      {props.children}
    </div>
  );
}
