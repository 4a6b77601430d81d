import { createSignal } from 'solid-js';
import { Button } from '../../ui/Button';
import { Select } from '../../ui/Select';
import { TextInput } from '../../ui/TextInput';
import type { EquipmentStore } from './equipmentStore';
import type { CampaignCharacter, ItemRecord, ItemState } from './types';
import { useEquipmentTexts } from './useEquipmentTexts';

/** Sends copies from a sheet to one of the character's campaigns, or from a campaign to a character. */
export function SendItemForm(props: {
  item: ItemRecord;
  from: ItemState;
  forCampaign: boolean;
  characters: readonly CampaignCharacter[];
  store: EquipmentStore;
  onDone: () => void;
}) {
  const texts = useEquipmentTexts();
  const [target, setTarget] = createSignal<string | null>(null);
  const [amount, setAmount] = createSignal('1');
  const targets = () =>
    props.forCampaign
      ? Object.fromEntries(props.characters.map((entry) => [String(entry.character_id), entry.name]))
      : Object.fromEntries(props.store.campaigns().map((entry) => [String(entry.id), entry.name]));
  const parsedAmount = () => (/^\d+$/.test(amount()) ? Number(amount()) : 0);
  const ready = () => target() !== null && parsedAmount() > 0;

  const send = async () => {
    const key = target();
    if (key === null || !ready()) return;
    // The service gets the id as the record holds it, not the select's text key.
    const chosen = props.forCampaign
      ? props.characters.find((entry) => String(entry.character_id) === key)?.character_id
      : props.store.campaigns().find((entry) => String(entry.id) === key)?.id;
    if (chosen === undefined) return;
    if (await props.store.send(props.item, props.from, chosen, parsedAmount())) props.onDone();
  };

  return (
    <div class="equipment-form">
      <Select
        label={props.forCampaign ? texts().selectCharacter : texts().selectCampaign}
        items={targets()}
        selectedValue={target()}
        onSelect={setTarget}
      />
      <TextInput label={texts().itemsAmount} kind="numeric" value={amount()} onInput={setAmount} />
      <Button busy disabled={!ready()} onClick={send}>
        {texts().sendItem}
      </Button>
    </div>
  );
}
