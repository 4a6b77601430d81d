import { For, Show } from 'solid-js';

/** Rising chevrons for ranks 1 to 6, a dash for 0. */
function RankGlyph(props: { rank: number }) {
  const rank = () => Math.max(0, Math.min(6, Math.trunc(props.rank)));
  return (
    <svg class="rank-glyph" width="20" height="24" viewBox="0 0 20 24" aria-hidden="true">
      <Show when={rank() > 0} fallback={<path d="M5 12h10" stroke="currentColor" stroke-width="2" />}>
        <For each={Array.from({ length: rank() }, (_, i) => i)}>
          {(i) => (
            <path
              d={`M4 ${21 - i * 3.2}l6-3 6 3`}
              fill="none"
              stroke="currentColor"
              stroke-width="1.6"
              stroke-linejoin="round"
            />
          )}
        </For>
      </Show>
    </svg>
  );
}

export function LevelBox(props: {
  label?: string;
  labelPosition?: 'left' | 'right';
  value: number;
  number?: boolean;
  onToggle?: () => void;
}) {
  const content = () => (
    <>
      <Show when={props.label && props.labelPosition === 'left'}>
        <span class="level-label">{props.label}</span>
      </Show>
      <span class="level-box-value">
        <Show when={props.number} fallback={<RankGlyph rank={props.value} />}>
          {props.value}
        </Show>
      </span>
      <Show when={props.label && props.labelPosition !== 'left'}>
        <span class="level-label">{props.label}</span>
      </Show>
    </>
  );
  const name = () => `${props.label ?? ''} ${props.value}`.trim();
  return (
    <Show
      when={props.onToggle}
      fallback={
        <span class="level-box" role="img" aria-label={name()}>
          {content()}
        </span>
      }
    >
      <button type="button" class="level-box" aria-label={name()} onClick={() => props.onToggle?.()}>
        {content()}
      </button>
    </Show>
  );
}
