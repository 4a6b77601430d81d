import { type JSX, Show } from 'solid-js';
import { Dynamic } from 'solid-js/web';

export type DieShape = 'D4' | 'D6' | 'D8' | 'D10' | 'D12' | 'D20';

// Outlines on a 100-unit square. Each die gets the silhouette a player recognises at a
// glance: a triangle, a square, a diamond, a kite, a pentagon and a hexagon with the
// face triangle of a d20 inside.
const outlines: Record<DieShape, { outline: string; inner?: string }> = {
  D4: { outline: '50,6 95,90 5,90' },
  D6: { outline: '12,12 88,12 88,88 12,88' },
  D8: { outline: '50,3 94,50 50,97 6,50', inner: '6,50 94,50' },
  D10: { outline: '50,3 95,42 50,97 5,42', inner: '5,42 50,62 95,42' },
  D12: { outline: '50,4 94,36 77,92 23,92 6,36', inner: '50,22 73,40 64,70 36,70 27,40 50,22' },
  D20: { outline: '50,3 92,27 92,73 50,97 8,73 8,27', inner: '50,24 78,70 22,70 50,24' },
};

export function dieShape(type: string | undefined): DieShape {
  const upper = (type ?? '').toUpperCase();
  return upper in outlines ? (upper as DieShape) : 'D20';
}

export interface DieFaceProps {
  /** D4 to D20; anything else is drawn as a d20. */
  type?: string;
  text: string | number;
  width?: number;
  height?: number;
  mode?: 'hope' | 'fear';
  onClick?: () => void;
  /** Dims the text: a die that did not count. */
  minimum?: boolean;
  /** The accessible name, when the text alone does not say what the die does. */
  label?: string;
  class?: string;
}

/** A die drawn with a text on it; with a click action it is a button. */
export function DieFace(props: DieFaceProps): JSX.Element {
  const shape = () => outlines[dieShape(props.type)];
  const text = () => String(props.text);
  const fontSize = () => (text().length > 3 ? 22 : text().length > 2 ? 26 : 32);
  return (
    <Dynamic
      component={props.onClick ? 'button' : 'span'}
      type={props.onClick ? 'button' : undefined}
      class={`die-face ${props.class ?? ''}`}
      classList={{
        clickable: !!props.onClick,
        hope: props.mode === 'hope',
        fear: props.mode === 'fear',
        minimum: props.minimum,
      }}
      role={props.onClick ? undefined : 'img'}
      aria-label={props.label ?? text()}
      title={props.label}
      onClick={() => props.onClick?.()}
    >
      <svg
        width={props.width ?? 40}
        height={props.height ?? 40}
        viewBox="0 0 100 100"
        aria-hidden="true"
        data-shape={dieShape(props.type)}
      >
        <polygon class="die-outline" points={shape().outline} />
        <Show when={shape().inner}>{(inner) => <polyline class="die-inner" points={inner()} />}</Show>
        <text
          class="die-text"
          x="50"
          y="54"
          text-anchor="middle"
          dominant-baseline="middle"
          font-size={String(fontSize())}
        >
          {text()}
        </text>
      </svg>
    </Dynamic>
  );
}
