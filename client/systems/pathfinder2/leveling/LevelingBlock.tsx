import { createResource, createSignal, For, Show } from 'solid-js';
import { isSuccessReply, replyErrors } from '../../../core/api';
import { useSession } from '../../../core/session';
import { useLocalization } from '../../../i18n/Localization';
import { fillPlaceholders } from '../../../i18n/localized';
import { createCharacterId } from '../../../sheet/characterId';
import { idKey, onKeyChange } from '../../../sheet/keyChange';
import { numberOf, textOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { replyCharacter, useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { Button } from '../../../ui/Button';
import { Collapsible } from '../../../ui/Collapsible';
import { createModal } from '../../../ui/Modal';
import { useNotices } from '../../../ui/Notices';
import { TextInput } from '../../../ui/TextInput';
import { chooseFeat, fetchTalents, removeFeat } from './api';
import { FeatChoice } from './FeatChoice';
import { type FeatSlotType, featSlotsAt } from './featSlots';
import {
  type CatalogueFeat,
  type ChosenFeat,
  experienceValue,
  type FeatSlot,
  featInSlot,
  talentsOf,
} from './feats';
import { useLevelingTexts } from './texts';
import '../../../sheet/systemBlocks.css';
import './leveling.css';

/** Level, experience and the feats of every level's slots. */
export function LevelingBlock(props: BlockProps) {
  const characterId = createCharacterId(props);
  const texts = useLevelingTexts();
  const { t, locale } = useLocalization();
  const { state } = useSession();
  const { renderNotice, renderAlerts } = useNotices();
  const update = useCharacterUpdate(() => props.character);
  const dialog = createModal();
  const [experience, setExperience] = createSignal('');
  const [slot, setSlot] = createSignal<FeatSlot | undefined>();

  onKeyChange(
    idKey(() => props.character),
    () => {
      setExperience(String(numberOf(props.character.experience)));
      // A slot of the character shown before must not be filled for this one.
      dialog.closeModal();
      setSlot(undefined);
    },
  );

  const [talents, { mutate, refetch }] = createResource(characterId, async (id) => {
    const reply = await fetchTalents(state.accessToken, props.character.provider, id);
    if (!isSuccessReply(reply)) {
      renderAlerts(replyErrors(reply));
      return undefined;
    }
    return talentsOf(reply as unknown as Record<string, unknown>, locale());
  });

  const level = () => Math.max(1, Math.trunc(numberOf(props.character.level, 1)));
  const levels = () => Array.from({ length: level() }, (_, index) => index + 1);
  const mainClass = () => textOf(props.character.main_class);
  const chosen = (): ChosenFeat[] => talents.latest?.chosen ?? [];
  const heading = (value: number) => fillPlaceholders(texts().levelHeading, { level: value });

  const levelUp = async () => {
    const record = replyCharacter(await update({ level: level() + 1 }, { alert: true }));
    if (!record) return;
    props.onReplaceCharacter(record);
    renderNotice(t('alerts.characterIsUpdated'));
  };

  const saveExperience = async () => {
    const value = experienceValue(experience());
    if (value === undefined) return;
    if (!(await update({ experience: value }, { onlyHead: true, alert: true }))) return;
    props.onReplaceCharacter({ experience: value });
    renderNotice(t('alerts.characterIsUpdated'));
  };

  const remove = async (feat: ChosenFeat) => {
    const reply = await removeFeat(state.accessToken, props.character.provider, props.character.id, feat.id);
    if (!isSuccessReply(reply)) {
      renderAlerts(replyErrors(reply));
      return;
    }
    await props.onReloadCharacter();
    mutate((old) => old && { ...old, chosen: old.chosen.filter((entry) => entry.id !== feat.id) });
  };

  const open = (next: FeatSlot) => {
    setSlot(next);
    dialog.openModal();
  };

  const confirm = async (target: FeatSlot, feat: CatalogueFeat) => {
    const reply = await chooseFeat(state.accessToken, props.character.provider, props.character.id, {
      id: feat.id,
      type: target.type,
      level: target.level,
    });
    if (!isSuccessReply(reply)) {
      renderAlerts(replyErrors(reply));
      return;
    }
    await props.onReloadCharacter();
    setSlot(undefined);
    dialog.closeModal();
    await refetch();
  };

  const slotRow = (type: FeatSlotType, at: number, feat: () => ChosenFeat | undefined) => (
    <li class="pf2-feat-slot" data-slot={type}>
      <span class="pf2-slot-label">{texts()[type]}</span>
      <Show
        when={feat()}
        fallback={
          <button type="button" class="pf2-slot-empty" onClick={() => open({ type, level: at })}>
            {texts().notSelected}
          </button>
        }
      >
        {(filled) => (
          <span class="pf2-slot-feat">
            <Button
              size="small"
              variant="text"
              busy
              aria-label={`${texts().remove} ${filled().title}`}
              onClick={() => remove(filled())}
            >
              <span aria-hidden="true">×</span>
            </Button>
            <span class="pf2-feat-title">{filled().title}</span>
          </span>
        )}
      </Show>
    </li>
  );

  return (
    <section class="system-block pf2-leveling">
      <div class="system-header pf2-level">
        <Button size="small" busy onClick={levelUp}>
          {texts().levelUp}
        </Button>
        <span class="pf2-level-value">{heading(level())}</span>
      </div>
      <div class="system-header pf2-experience">
        <TextInput
          label={texts().experience}
          value={experience()}
          onInput={setExperience}
          onEnter={() => void saveExperience()}
        />
        <Button size="small" busy onClick={saveExperience}>
          {texts().saveExperience}
        </Button>
      </div>
      <Show when={talents.latest}>
        <For each={levels()}>
          {(at) => (
            <Collapsible title={heading(at)}>
              <ul class="pf2-feat-slots">
                <For each={featSlotsAt(at, mainClass())}>
                  {(type) => slotRow(type, at, () => featInSlot(chosen(), { type, level: at }))}
                </For>
                <For each={chosen().filter((entry) => entry.type === 'additional' && entry.level === at)}>
                  {(feat) => slotRow('additional', at, () => feat)}
                </For>
                {slotRow('additional', at, () => undefined)}
              </ul>
            </Collapsible>
          )}
        </For>
      </Show>
      <dialog.Modal label={texts().chooseFeat}>
        <Show when={slot()}>
          {(current) => (
            <Show when={talents.latest}>
              {(loaded) => (
                <FeatChoice
                  talents={loaded()}
                  slot={current()}
                  mainClass={mainClass()}
                  race={textOf(props.character.race)}
                  onConfirm={(feat) => confirm(current(), feat)}
                />
              )}
            </Show>
          )}
        </Show>
      </dialog.Modal>
    </section>
  );
}
