import { createSignal, type JSX, Show, splitProps } from 'solid-js';
import { Spinner } from './Spinner';

export interface ButtonProps {
  children: JSX.Element;
  onClick?: () => unknown;
  variant?: 'filled' | 'outlined' | 'text';
  size?: 'normal' | 'small' | 'medium';
  disabled?: boolean;
  /** Runs the callback to its end, showing a spinner and ignoring clicks meanwhile. */
  busy?: boolean;
  type?: 'button' | 'submit';
  class?: string;
  'aria-label'?: string;
}

export function Button(props: ButtonProps) {
  const [local] = splitProps(props, [
    'children',
    'onClick',
    'variant',
    'size',
    'disabled',
    'busy',
    'type',
    'class',
  ]);
  const [running, setRunning] = createSignal(false);

  const click = async () => {
    if (local.disabled || running()) return;
    if (!local.busy) {
      local.onClick?.();
      return;
    }
    setRunning(true);
    try {
      await local.onClick?.();
    } finally {
      setRunning(false);
    }
  };

  return (
    <button
      type={local.type ?? 'button'}
      class={`button button-${local.variant ?? 'filled'} button-${local.size ?? 'normal'} ${local.class ?? ''}`}
      aria-disabled={local.disabled || undefined}
      aria-busy={running() || undefined}
      aria-label={props['aria-label']}
      onClick={(event) => {
        if (local.type === 'submit') event.preventDefault();
        void click();
      }}
    >
      <Show when={running()} fallback={local.children}>
        <Spinner />
      </Show>
    </button>
  );
}

export function IconButton(props: {
  icon: JSX.Element;
  label: string;
  onClick?: () => void;
  large?: boolean;
  colored?: boolean;
  active?: boolean;
  class?: string;
  children?: JSX.Element;
}) {
  return (
    <button
      type="button"
      class={`icon-button ${props.large ? 'icon-button-large' : ''} ${props.class ?? ''}`}
      classList={{ colored: props.colored, active: props.active }}
      aria-label={props.label}
      aria-current={props.active ? 'true' : undefined}
      onClick={() => props.onClick?.()}
    >
      {props.icon}
      {props.children}
    </button>
  );
}
