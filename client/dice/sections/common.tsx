import type { JSX } from 'solid-js';
import { Show } from 'solid-js';
import { signedModifier } from '../../ui/signedModifier';
import type { AlertSink, BotSender, DiceRoller } from '../roller';
import { Stepper } from '../Stepper';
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

export function Badge(props: { kind: BadgeKind; children: JSX.Element }) {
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

export type BadgeKind = 'crit' | 'fail' | 'hope' | 'fear';

/** After the dice: the modifier (when not 0), the total, and the badge of the result's status. */
export function Outcome(props: {
  modifier: number;
  result: { total?: number; status?: string } | undefined;
  /** Result status → its badge. */
  badges: Readonly<Record<string, { kind: BadgeKind; text: string }>>;
}) {
  const badge = () => {
    const status = props.result?.status;
    return status !== undefined && Object.hasOwn(props.badges, status) ? props.badges[status] : undefined;
  };
  return (
    <>
      <Show when={props.modifier !== 0}>
        <span class="roll-modifier">{signedModifier(props.modifier)}</span>
      </Show>
      <Total value={props.result?.total}>
        <Show when={badge()}>{(shown) => <Badge kind={shown().kind}>{shown().text}</Badge>}</Show>
      </Total>
    </>
  );
}

/** Advantage, disadvantage and the extra modifier of a d20 or duality test. */
export function TestControls(props: SectionProps & { section: 'd20' | 'duality'; addBonus: number }) {
  const texts = useDiceTexts();
  return (
    <div class="roll-controls">
      <AdvantageButtons onChange={(delta) => props.roller.changeAdvantage(props.section, delta)} />
      <Stepper
        value={props.addBonus}
        signed
        what={texts().modifier}
        onChange={(delta) => props.roller.changeAddBonus(props.section, delta)}
      />
    </div>
  );
}
