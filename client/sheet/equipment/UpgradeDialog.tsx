import { createResource, createSignal, For, Match, Show, Switch } from 'solid-js';
import { isSuccessReply, replyErrors } from '../../core/api';
import { useSession } from '../../core/session';
import { useLocalization } from '../../i18n/Localization';
import { systemLocale } from '../../i18n/locales';
import { daggerheartReference } from '../../systems/daggerheart/reference';
import { referenceName } from '../../systems/reference';
import { Button } from '../../ui/Button';
import { useNotices } from '../../ui/Notices';
import { Select } from '../../ui/Select';
import { TextInput } from '../../ui/TextInput';
import { type CharacterBonus, fetchBonuses, type UpgradeBody, upgradeItem } from './api';
import type { CatalogueItem, EquipmentOwner, ItemRecord } from './types';
import { useEquipmentTexts } from './useEquipmentTexts';

type Slot = 'charm' | 'stone' | 'gem' | 'armor_stone';

// The gem's line is the service's own fixed wording.
const gemTraitPrefix = 'Характеристика для атак - ';

export interface UpgradeDialogProps {
  owner: EquipmentOwner;
  item: ItemRecord;
  state: string;
  items: readonly ItemRecord[];
  /** Called after a successful upgrade with the new catalogue entry, when the service made one. */
  onUpgraded: (item: CatalogueItem | undefined) => Promise<void>;
}

export function UpgradeDialog(props: UpgradeDialogProps) {
  const texts = useEquipmentTexts();
  const { state } = useSession();
  const notices = useNotices();
  const [name, setName] = createSignal(props.item.name);

  const send = async (upgrade: UpgradeBody) => {
    const reply = await upgradeItem(
      state.accessToken,
      props.owner.provider,
      props.owner.id,
      props.item.id,
      upgrade,
    );
    if (!isSuccessReply(reply)) {
      notices.renderAlerts(replyErrors(reply));
      return false;
    }
    const made = reply.item as Partial<CatalogueItem> | null | undefined;
    const joined =
      made && typeof made.name === 'string' && made.id !== undefined ? (made as CatalogueItem) : undefined;
    await props.onUpgraded(joined);
    return true;
  };

  return (
    <div class="equipment-dialog equipment-form">
      <h2 class="equipment-dialog-title">{texts().upgrading}</h2>
      <TextInput label={texts().newItemName} value={name()} onInput={setName} />
      <Switch>
        <Match when={props.owner.provider === 'daggerheart'}>
          <DaggerheartSlots {...props} name={name()} onSend={send} />
        </Match>
        <Match when={props.owner.provider === 'dnd2024'}>
          <BonusChoice {...props} name={name()} onSend={send} />
        </Match>
      </Switch>
    </div>
  );
}

function DaggerheartSlots(
  props: UpgradeDialogProps & { name: string; onSend: (upgrade: UpgradeBody) => Promise<boolean> },
) {
  const texts = useEquipmentTexts();
  const { locale } = useLocalization();
  const { state } = useSession();
  const slots = (): readonly Slot[] =>
    props.item.kind === 'armor' ? ['armor_stone'] : ['charm', 'stone', 'gem'];
  const [chosen, setChosen] = createSignal<Readonly<Record<string, string>>>({});
  const upgradesOf = (slot: Slot) =>
    props.items.filter((item) => item.kind === 'upgrade' && item.info?.type === slot);
  const slotLabel = (slot: Slot) => (slot === 'armor_stone' ? texts().stone : texts()[slot]);
  const chosenItem = (slot: Slot) => upgradesOf(slot).find((item) => String(item.item_id) === chosen()[slot]);
  const explanation = (slot: Slot) => {
    const item = chosenItem(slot);
    if (!item) return '';
    if (slot === 'gem') {
      const trait = typeof item.info?.trait === 'string' ? item.info.trait : undefined;
      const names = systemLocale(locale(), state.providerLocales, 'daggerheart');
      return `${gemTraitPrefix}${referenceName(daggerheartReference.traits, trait, names) ?? trait ?? ''}`;
    }
    return typeof item.info?.feature === 'string' ? item.info.feature : '';
  };

  return (
    <>
      <For each={slots()}>
        {(slot) => (
          <div class="equipment-upgrade-slot">
            <Select
              label={slotLabel(slot)}
              withEmpty
              items={Object.fromEntries(upgradesOf(slot).map((item) => [String(item.item_id), item.name]))}
              selectedValue={chosen()[slot] ?? null}
              onSelect={(key) => {
                const next: Record<string, string> = { ...chosen() };
                if (key === null) delete next[slot];
                else next[slot] = key;
                setChosen(next);
              }}
            />
            <Show when={explanation(slot)}>
              <p class="equipment-hint">{explanation(slot)}</p>
            </Show>
          </div>
        )}
      </For>
      <Button
        busy
        onClick={async () => {
          // The service gets the catalogue ids as the records hold them, not the select's text keys.
          const upgrades: Record<string, string | number> = {};
          for (const slot of slots()) {
            const item = chosenItem(slot);
            if (item) upgrades[slot] = item.item_id;
          }
          if (await props.onSend({ state: props.state, name: props.name, upgrades })) setChosen({});
        }}
      >
        {texts().upgradeItem}
      </Button>
    </>
  );
}

function BonusChoice(
  props: UpgradeDialogProps & { name: string; onSend: (upgrade: UpgradeBody) => Promise<boolean> },
) {
  const texts = useEquipmentTexts();
  const { state } = useSession();
  const [bonuses] = createResource(
    () => [props.owner.provider, props.owner.id] as const,
    async ([provider, id]): Promise<readonly CharacterBonus[]> => {
      const reply = await fetchBonuses(state.accessToken, provider, id);
      return isSuccessReply(reply) && Array.isArray(reply.bonuses) ? reply.bonuses : [];
    },
  );
  const [bonus, setBonus] = createSignal<string | null>(null);
  return (
    <>
      <Select
        label={texts().selectBonus}
        items={Object.fromEntries((bonuses() ?? []).map((entry) => [String(entry.id), entry.comment]))}
        selectedValue={bonus()}
        onSelect={setBonus}
      />
      <p class="equipment-warning">{texts().bonusWarning}</p>
      <Button
        busy
        onClick={async () => {
          const chosen = (bonuses() ?? []).find((entry) => String(entry.id) === bonus());
          if (chosen === undefined) return;
          await props.onSend({ state: props.state, name: props.name, bonus_id: chosen.id });
        }}
      >
        {texts().upgradeItem}
      </Button>
    </>
  );
}
