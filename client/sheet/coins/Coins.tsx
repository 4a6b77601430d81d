import { createSignal, For } from 'solid-js';
import { isSuccessReply, replyErrors } from '../../core/api';
import { useSession } from '../../core/session';
import { useLocalization } from '../../i18n/Localization';
import { localized } from '../../i18n/localized';
import { Button } from '../../ui/Button';
import { useNotices } from '../../ui/Notices';
import { Select } from '../../ui/Select';
import { TextInput } from '../../ui/TextInput';
import { updateCharacter } from '../api';
import { idKey, onKeyChange } from '../keyChange';
import type { CharacterRecord, MergeIntoCharacter } from '../types';
import { coinsTexts } from './texts';
import { changeMoney, coinUnits, splitMoney } from './units';
import './coins.css';

/** The character's money in the system's coin units, with adding and taking away. */
export function Coins(props: { character: CharacterRecord; onReplaceCharacter: MergeIntoCharacter }) {
  const { state } = useSession();
  const { locale } = useLocalization();
  const { renderAlert, renderAlerts } = useNotices();
  const texts = () => localized(coinsTexts, locale());
  const units = () => coinUnits(props.character.provider);
  const money = () => (typeof props.character.money === 'number' ? props.character.money : 0);
  const [unitKey, setUnitKey] = createSignal(units()[0]?.key ?? '');
  const [amount, setAmount] = createSignal('0');
  const unit = () => units().find((entry) => entry.key === unitKey()) ?? units()[0];
  // Another character may keep its money in other units.
  onKeyChange(
    idKey(() => props.character),
    () => {
      setUnitKey(units()[0]?.key ?? '');
      setAmount('0');
    },
    { defer: true },
  );

  const change = async (sign: 1 | -1) => {
    const chosen = unit();
    if (!chosen) return;
    const result = changeMoney(money(), amount(), chosen, sign);
    if (result.kind !== 'ok') {
      renderAlert(texts()[result.kind]);
      return;
    }
    const reply = await updateCharacter(state.accessToken, props.character.provider, props.character.id, {
      character: { money: result.money },
      only_head: true,
    });
    if (isSuccessReply(reply)) props.onReplaceCharacter({ money: result.money });
    else renderAlerts(replyErrors(reply));
  };

  return (
    <section class="coins" aria-label={texts().title}>
      <div class="coins-units" classList={{ 'coins-four': units().length === 4 }}>
        <For each={units()}>
          {(entry) => (
            <div class="coins-unit" data-unit={entry.key}>
              <span class="coins-label">{localized(entry.label, locale())}</span>
              <span class="coins-value">{splitMoney(money(), units())[entry.key]}</span>
            </div>
          )}
        </For>
      </div>
      <div class="coins-controls">
        <Button size="small" variant="outlined" aria-label={texts().remove} busy onClick={() => change(-1)}>
          -
        </Button>
        <Select
          label={texts().measure}
          items={Object.fromEntries(units().map((entry) => [entry.key, localized(entry.label, locale())]))}
          selectedValue={unitKey()}
          onSelect={(key) => key !== null && setUnitKey(key)}
        />
        <TextInput label={texts().amount} kind="numeric" value={amount()} onInput={setAmount} />
        <Button size="small" variant="outlined" aria-label={texts().add} busy onClick={() => change(1)}>
          +
        </Button>
      </div>
    </section>
  );
}
