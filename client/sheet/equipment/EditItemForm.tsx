import { createSignal, For } from 'solid-js';
import { createStore } from 'solid-js/store';
import { useLocalization } from '../../i18n/Localization';
import { Button } from '../../ui/Button';
import { useNotices } from '../../ui/Notices';
import { TextArea } from '../../ui/TextArea';
import { TextInput } from '../../ui/TextInput';
import type { EquipmentStore } from './equipmentStore';
import { countIn, holdsNothing } from './stateChanges';
import type { ItemRecord, ItemState } from './types';
import { useEquipmentTexts } from './useEquipmentTexts';

export function EditItemForm(props: {
  item: ItemRecord;
  states: readonly ItemState[];
  store: EquipmentStore;
  onDone: () => void;
}) {
  const texts = useEquipmentTexts();
  const { t } = useLocalization();
  const { renderAlerts } = useNotices();
  const [counts, setCounts] = createStore<Record<string, string>>(
    Object.fromEntries(props.states.map((state) => [state, String(countIn(props.item.states ?? {}, state))])),
  );
  const [note, setNote] = createSignal(props.item.notes ?? '');

  const save = async () => {
    const edited: Record<string, number> = {};
    for (const state of props.states) {
      const count = wholeCount(counts[state] ?? '');
      // An emptied field once became 0 and deleted the item: nothing leaves until every count is whole.
      if (count === undefined) {
        renderAlerts([texts().wholeCounts]);
        return;
      }
      edited[state] = count;
    }
    // States this panel does not list (a campaign's hidden storage for a player) keep their copies.
    const states = { ...props.item.states, ...edited };
    const done = holdsNothing(states)
      ? await props.store.deleteItem(props.item)
      : await props.store.changeItem(props.item, states, note());
    if (done) props.onDone();
  };

  return (
    <div class="equipment-form">
      <div class="equipment-form-counts">
        <For each={props.states}>
          {(state) => (
            <TextInput
              label={texts()[state]}
              kind="numeric"
              size="small"
              value={counts[state] ?? '0'}
              onInput={(value) => setCounts(state, value)}
            />
          )}
        </For>
      </div>
      <TextArea label={t('equipment.itemNote')} value={note()} onChange={setNote} />
      <Button busy onClick={save}>
        {t('save')}
      </Button>
    </div>
  );
}

/**
 * A count as typed, or undefined for anything but digits. The numeric field drops letters as
 * they are typed, so letters leave it empty: an empty field is no count either, not 0.
 */
export function wholeCount(typed: string): number | undefined {
  const text = typed.trim();
  if (!/^\d+$/.test(text)) return undefined;
  const count = Number(text);
  return Number.isSafeInteger(count) ? count : undefined;
}
