import { createSignal } from 'solid-js';
import { isSuccessReply, replyErrors } from '../../../core/api';
import { useSession } from '../../../core/session';
import { useLocalization } from '../../../i18n/Localization';
import { isObject, numbersOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { Button } from '../../../ui/Button';
import { createModal } from '../../../ui/Modal';
import { useNotices } from '../../../ui/Notices';
import { StatBlock } from '../../../ui/StatBlock';
import { TextInput } from '../../../ui/TextInput';
import { changeHealth } from './api';
import { useCombatTexts } from './texts';

const wholeNumber = (text: string) => {
  const value = Number.parseInt(text, 10);
  return Number.isFinite(value) ? value : 0;
};

/** Hit points: damage and healing go through the service, which also moves the death saves. */
export function Health(props: Pick<BlockProps, 'character' | 'onReplaceCharacter'>) {
  const { t } = useLocalization();
  const texts = useCombatTexts();
  const { state } = useSession();
  const { renderAlerts } = useNotices();
  const update = useCharacterUpdate(() => props.character);
  const dialog = createModal();
  const [amount, setAmount] = createSignal('0');
  const [max, setMax] = createSignal('0');
  const [temp, setTemp] = createSignal('0');
  const health = () => numbersOf(props.character.health);

  const send = async (sign: 1 | -1) => {
    const reply = await changeHealth(state.accessToken, props.character.id, sign * wholeNumber(amount()));
    if (!isSuccessReply(reply)) {
      renderAlerts(replyErrors(reply));
      return;
    }
    const record = isObject(reply.character) ? reply.character : {};
    const changed: Record<string, unknown> = {};
    if (isObject(record.health)) changed.health = record.health;
    if (isObject(record.death_saving_throws)) changed.death_saving_throws = record.death_saving_throws;
    props.onReplaceCharacter(changed);
  };

  const openDialog = () => {
    setMax(String(health().max ?? 0));
    setTemp(String(health().temp ?? 0));
    dialog.openModal();
  };

  const saveDialog = async () => {
    const fields = {
      health: { current: health().current ?? 0, max: wholeNumber(max()), temp: wholeNumber(temp()) },
    };
    if (await update(fields, { onlyHead: true, alert: true })) {
      props.onReplaceCharacter(fields);
      dialog.closeModal();
    }
  };

  return (
    <div class="dnd-health">
      <StatBlock
        onClick={openDialog}
        items={[
          { title: t('terms.health.current'), value: health().current ?? 0 },
          { title: t('terms.health.max'), value: health().max ?? 0 },
          { title: t('terms.health.temp'), value: health().temp ?? 0 },
        ]}
      />
      <div class="dnd-row">
        <Button variant="outlined" size="small" busy onClick={() => send(-1)}>
          {t('character.damage')}
        </Button>
        <TextInput
          size="small"
          kind="numeric"
          placeholder={texts().amount}
          value={amount()}
          onInput={setAmount}
        />
        <Button variant="outlined" size="small" busy onClick={() => send(1)}>
          {t('character.heal')}
        </Button>
      </div>
      <dialog.Modal label={texts().healthDialog}>
        <div class="dnd-health-dialog">
          <TextInput label={t('terms.health.max')} kind="numeric" value={max()} onInput={setMax} />
          <TextInput label={t('terms.health.temp')} kind="numeric" value={temp()} onInput={setTemp} />
          <Button busy onClick={saveDialog}>
            {t('save')}
          </Button>
        </div>
      </dialog.Modal>
    </div>
  );
}
