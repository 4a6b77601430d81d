import { Match, Switch } from 'solid-js';
import { EditItemForm } from './EditItemForm';
import type { EquipmentStore } from './equipmentStore';
import { ItemDetails } from './ItemDetails';
import { MoveItemForm } from './MoveItemForm';
import { SendItemForm } from './SendItemForm';
import type { CampaignCharacter, CatalogueItem, ItemRecord, ItemState } from './types';

/** What the panel's one dialog shows; opening one kind replaces the others. */
export type DialogContent =
  | { kind: 'move'; item: ItemRecord; from: ItemState; to: ItemState }
  | { kind: 'edit'; item: ItemRecord; from: ItemState }
  | { kind: 'send'; item: ItemRecord; from: ItemState }
  | { kind: 'details'; item: ItemRecord | CatalogueItem; description?: string };

export interface ItemDialogProps {
  content: DialogContent;
  store: EquipmentStore;
  states: readonly ItemState[];
  forCampaign: boolean;
  characters: readonly CampaignCharacter[];
  provider: string;
  onClose: () => void;
}

export function ItemDialog(props: ItemDialogProps) {
  return (
    <div class="equipment-dialog">
      <h2 class="equipment-dialog-title">{props.content.item.name}</h2>
      <Switch>
        <Match when={props.content.kind === 'move' && props.content}>
          {(content) => (
            <MoveItemForm
              item={content().item}
              from={content().from}
              to={content().to}
              store={props.store}
              onDone={props.onClose}
            />
          )}
        </Match>
        <Match when={props.content.kind === 'edit' && props.content}>
          {(content) => (
            <EditItemForm
              item={content().item}
              states={props.states}
              store={props.store}
              onDone={props.onClose}
            />
          )}
        </Match>
        <Match when={props.content.kind === 'send' && props.content}>
          {(content) => (
            <SendItemForm
              item={content().item}
              from={content().from}
              forCampaign={props.forCampaign}
              characters={props.characters}
              store={props.store}
              onDone={props.onClose}
            />
          )}
        </Match>
        <Match when={props.content.kind === 'details' && props.content}>
          {(content) => (
            <ItemDetails
              item={content().item}
              description={content().description}
              provider={props.provider}
            />
          )}
        </Match>
      </Switch>
    </div>
  );
}
