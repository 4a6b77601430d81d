import { createUniqueId, Show } from 'solid-js';

export interface TextInputProps {
  label?: string;
  value: string;
  kind?: 'text' | 'numeric' | 'password';
  placeholder?: string;
  size?: 'normal' | 'small';
  autocomplete?: string;
  onInput?: (value: string) => void;
  /** Called for the Enter key only. */
  onEnter?: (value: string) => void;
}

export function TextInput(props: TextInputProps) {
  const id = createUniqueId();
  return (
    <div class={`field field-${props.size ?? 'normal'}`}>
      <Show when={props.label}>
        <label class="field-label" for={id}>
          {props.label}
        </label>
      </Show>
      <input
        id={id}
        class="text-input"
        type={props.kind === 'password' ? 'password' : 'text'}
        inputmode={props.kind === 'numeric' ? 'numeric' : undefined}
        autocomplete={props.autocomplete}
        value={props.value}
        placeholder={props.placeholder}
        aria-label={props.label ? undefined : props.placeholder}
        onInput={(event) => {
          const element = event.currentTarget;
          if (props.kind === 'numeric') {
            const digits = element.value.replace(/\D+/g, '');
            if (digits !== element.value) element.value = digits;
          }
          props.onInput?.(element.value);
        }}
        onKeyDown={(event) => {
          if (event.key === 'Enter') props.onEnter?.(event.currentTarget.value);
        }}
      />
    </div>
  );
}
