import { For, Show } from 'solid-js';
import type { PanelContext } from './EquipmentPanel';
import { ItemRow } from './ItemRow';
import { countIn } from './stateChanges';
import { StateIcon } from './stateIcons';
import { stateHintKey, stateTitleKey } from './states';
import type { ItemRecord, ItemState } from './types';

export function StateList(props: PanelContext & { state: ItemState; items: readonly ItemRecord[] }) {
  const shown = () => props.items.filter((item) => countIn(item.states ?? {}, props.state) > 0);
  return (
    <section
      class="equipment-state"
      data-state={props.state}
      aria-label={props.texts()[stateTitleKey(props.state)]}
    >
      <header class="equipment-state-header">
        <StateIcon state={props.state} />
        <div>
          <h3 class="equipment-state-title">{props.texts()[stateTitleKey(props.state)]}</h3>
          <p class="equipment-state-hint">{props.texts()[stateHintKey(props.state)]}</p>
        </div>
      </header>
      <Show when={shown().length > 0}>
        <ul class="equipment-items">
          <For each={shown()}>{(item) => <ItemRow {...props} item={item} state={props.state} />}</For>
        </ul>
      </Show>
    </section>
  );
}
