import { For, type JSX, Show } from 'solid-js';

export interface StatItem {
  title: JSX.Element;
  value: JSX.Element;
  footer?: JSX.Element;
}

/** 4 items in two columns (four on wide screens), 3 in three, 2 in two. */
export function StatBlock(props: { items: readonly StatItem[]; onClick?: () => void }) {
  const grid = () => (
    <For each={props.items}>
      {(item) => (
        <span class="stat">
          <span class="stat-title">{item.title}</span>
          <span class="stat-value">{item.value}</span>
          <Show when={item.footer}>
            <span class="stat-footer">{item.footer}</span>
          </Show>
        </span>
      )}
    </For>
  );
  const classes = () => `stat-block stat-block-${Math.min(props.items.length, 4)}`;
  return props.onClick ? (
    <button type="button" class={classes()} onClick={() => props.onClick?.()}>
      {grid()}
    </button>
  ) : (
    <div class={classes()}>{grid()}</div>
  );
}
