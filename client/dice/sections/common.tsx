import type { JSX } from 'solid-js';
import { Show } from 'solid-js';
import type { AlertSink, BotSender, DiceRoller } from '../roller';
import { useDiceTexts } from '../useDiceTexts';

export interface SectionProps {
  roller: DiceRoller;
  send: BotSender;
  alert: AlertSink;
}

export function SectionTitle(props: { title?: string | undefined }) {
  return (
    <Show when={props.title}>
      <h3 class="roll-title">{props.title}</h3>
    </Show>
  );
}

export function Total(props: { value: number | undefined; children?: JSX.Element }) {
  const texts = useDiceTexts();
  return (
    <Show when={props.value !== undefined}>
      <output class="roll-total" title={texts().total}>
        {props.value}
      </output>
      {props.children}
    </Show>
  );
}

export function Badge(props: { kind: 'crit' | 'fail' | 'hope' | 'fear'; children: JSX.Element }) {
  return <span class={`roll-badge roll-badge-${props.kind}`}>{props.children}</span>;
}

/** "Advantage" and "Disadvantage". */
export function AdvantageButtons(props: { onChange: (delta: 1 | -1) => void }) {
  const texts = useDiceTexts();
  return (
    <>
      <button type="button" class="dice-button" onClick={() => props.onChange(1)}>
        {texts().advantage}
      </button>
      <button type="button" class="dice-button" onClick={() => props.onChange(-1)}>
        {texts().disadvantage}
      </button>
    </>
  );
}
