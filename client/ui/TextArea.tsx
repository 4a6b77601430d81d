import { createUniqueId, Show } from 'solid-js';

export function TextArea(props: {
  label?: string;
  value: string;
  rows?: number;
  placeholder?: string;
  onChange?: (value: string) => void;
}) {
  const id = createUniqueId();
  return (
    <div class="field">
      <Show when={props.label}>
        <label class="field-label" for={id}>
          {props.label}
        </label>
      </Show>
      <textarea
        id={id}
        class="text-area"
        rows={props.rows ?? 2}
        value={props.value}
        placeholder={props.placeholder}
        aria-label={props.label ? undefined : props.placeholder}
        onInput={(event) => props.onChange?.(event.currentTarget.value)}
      />
    </div>
  );
}
