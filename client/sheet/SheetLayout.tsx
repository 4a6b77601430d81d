import { createSignal, type JSX, Match, Switch } from 'solid-js';
import { IconButton } from '../ui/Button';
import { BackIcon } from '../ui/icons';
import { createSheetWidth } from './sheetWidth';
import { useSheetTexts } from './useSheetTexts';

/**
 * The three-width arrangement of a sheet (and of a campaign page): the single-column view up
 * to 1151 pixels, one pane at a time with arrows up to 1407, both panes side by side above.
 */
export function SheetLayout(props: {
  mobileView: JSX.Element;
  leftView: JSX.Element;
  rightView: JSX.Element;
}) {
  const width = createSheetWidth();
  const texts = useSheetTexts();
  const [showRight, setShowRight] = createSignal(false);

  return (
    <div class="sheet-layout" data-layout={width()}>
      <Switch>
        <Match when={width() === 'narrow'}>
          <div class="sheet-pane sheet-mobile">{props.mobileView}</div>
        </Match>
        <Match when={width() === 'onePane' && !showRight()}>
          <div class="sheet-pane sheet-left">
            <div class="sheet-pane-switch sheet-pane-switch-right">
              <IconButton
                icon={<ForwardIcon />}
                label={texts().showRight}
                onClick={() => setShowRight(true)}
              />
            </div>
            {props.leftView}
          </div>
        </Match>
        <Match when={width() === 'onePane' && showRight()}>
          <div class="sheet-pane sheet-right">
            <div class="sheet-pane-switch">
              <IconButton icon={<BackIcon />} label={texts().showLeft} onClick={() => setShowRight(false)} />
            </div>
            {props.rightView}
          </div>
        </Match>
        <Match when={width() === 'twoPanes'}>
          <div class="sheet-pane sheet-left">{props.leftView}</div>
          <div class="sheet-pane sheet-right">{props.rightView}</div>
        </Match>
      </Switch>
    </div>
  );
}

function ForwardIcon() {
  return (
    <svg
      class="icon"
      width="24"
      height="24"
      viewBox="0 0 24 24"
      fill="none"
      stroke="currentColor"
      stroke-width="1.6"
      stroke-linecap="round"
      stroke-linejoin="round"
      aria-hidden="true"
    >
      <path d="M9 5l7 7-7 7" />
    </svg>
  );
}
