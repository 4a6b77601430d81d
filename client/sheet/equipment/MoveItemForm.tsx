import { createSignal } from 'solid-js';
import { useLocalization } from '../../i18n/Localization';
import { Button } from '../../ui/Button';
import { TextInput } from '../../ui/TextInput';
import type { EquipmentStore } from './equipmentStore';
import { moveCopies } from './stateChanges';
import type { ItemRecord, ItemState } from './types';
import { useEquipmentTexts } from './useEquipmentTexts';

export function MoveItemForm(props: {
  item: ItemRecord;
  from: ItemState;
  to: ItemState;
  store: EquipmentStore;
  onDone: () => void;
}) {
  const texts = useEquipmentTexts();
  const { t } = useLocalization();
  const [amount, setAmount] = createSignal('1');
  const save = async () => {
    // An amount outside 1 to the copies in the state is ignored without a word.
    const states = moveCopies(props.item.states, props.from, props.to, Number(amount()));
    if (!states) return;
    if (await props.store.changeItem(props.item, states)) props.onDone();
  };
  return (
    <div class="equipment-form">
      <p>
        {`${texts().was} ${texts()[props.from].toLowerCase()}, ${texts().willBe} ${texts()[props.to].toLowerCase()}`}
      </p>
      <TextInput label={texts().movingAmount} kind="numeric" value={amount()} onInput={setAmount} />
      <Button busy onClick={save}>
        {t('save')}
      </Button>
    </div>
  );
}
