import type { JSX } from 'solid-js';

export function LabelledText(props: { label: JSX.Element; text: JSX.Element; onClick?: () => void }) {
  const body = () => (
    <>
      <span class="labelled-label">{props.label}</span>
      <span class="labelled-text-value">{props.text}</span>
    </>
  );
  return props.onClick ? (
    <button type="button" class="labelled-text" onClick={() => props.onClick?.()}>
      {body()}
    </button>
  ) : (
    <p class="labelled-text">{body()}</p>
  );
}
