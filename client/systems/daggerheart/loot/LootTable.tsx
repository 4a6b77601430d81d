import { createSignal, Show } from 'solid-js';
import { isSuccessReply, replyErrors } from '../../../core/api';
import { useSession } from '../../../core/session';
import { useLocalization } from '../../../i18n/Localization';
import { fillPlaceholders, type LocalizedText, localized } from '../../../i18n/localized';
import type { CatalogueItem, LootTableProps } from '../../../sheet/equipment/types';
import { isObject, textOf } from '../../../sheet/record';
import { PlusIcon } from '../../../sheet/resources/icons';
import { BlockBoundary } from '../../../ui/BlockBoundary';
import { Button, IconButton } from '../../../ui/Button';
import { useNotices } from '../../../ui/Notices';
import { Select } from '../../../ui/Select';
import { type LootType, lootTypes, type Rarity, rarities, rarityDice, rollLoot } from './api';
import { useLootTexts } from './texts';
import './loot.css';

type Rolled = Pick<CatalogueItem, 'id' | 'kind' | 'name'>;

function rolledItem(value: unknown, locale: string): Rolled | undefined {
  if (!isObject(value) || (typeof value.id !== 'number' && typeof value.id !== 'string')) return undefined;
  const name =
    isObject(value.name) && typeof value.name.en === 'string'
      ? localized(value.name as LocalizedText, locale)
      : textOf(value.name);
  return { id: value.id, kind: textOf(value.kind), name };
}

/** Rolls a random item on the loot tables and offers it to the equipment panel. */
export function LootTable(props: LootTableProps) {
  const texts = useLootTexts();
  const { locale } = useLocalization();
  const { state } = useSession();
  const { renderAlerts } = useNotices();
  const [type, setType] = createSignal<LootType>('item');
  const [rarity, setRarity] = createSignal<Rarity>('common');
  const [dices, setDices] = createSignal(rarityDice.common[0]);
  const [result, setResult] = createSignal<Rolled>();

  const chooseRarity = (key: string | null) => {
    const chosen = rarities.find((entry) => entry === key);
    if (!chosen) return;
    setRarity(chosen);
    setDices(rarityDice[chosen][0]);
  };

  const loot = async () => {
    const reply = await rollLoot(state.accessToken, type(), dices());
    const item = isSuccessReply(reply) ? rolledItem(reply.item, locale()) : undefined;
    if (!item) {
      renderAlerts(replyErrors(reply));
      return;
    }
    setResult(item);
  };

  const add = async (item: Rolled) => {
    await props.onAddItem({ id: item.id, kind: item.kind });
    setResult(undefined);
  };

  return (
    <section class="dh-loot" aria-label={texts().title}>
      <h3 class="dh-loot-title">{texts().title}</h3>
      <div class="dh-loot-choices">
        <Select
          label={texts().type}
          items={Object.fromEntries(lootTypes.map((key) => [key, texts()[key]]))}
          selectedValue={type()}
          onSelect={(key) => {
            const chosen = lootTypes.find((entry) => entry === key);
            if (chosen) setType(chosen);
          }}
        />
        <Select
          label={texts().rarity}
          items={Object.fromEntries(rarities.map((key) => [key, texts()[key]]))}
          selectedValue={rarity()}
          onSelect={chooseRarity}
        />
        <Select
          label={texts().dices}
          items={Object.fromEntries(rarityDice[rarity()].map((count) => [String(count), String(count)]))}
          selectedValue={String(dices())}
          onSelect={(key) => {
            const count = rarityDice[rarity()].find((entry) => String(entry) === key);
            if (count !== undefined) setDices(count);
          }}
        />
      </div>
      <div>
        <Button busy onClick={loot}>
          {texts().loot}
        </Button>
      </div>
      <Show when={result()}>
        {(item) => (
          <p class="dh-loot-result">
            <span>{item().name}</span>
            <IconButton
              icon={<PlusIcon />}
              label={fillPlaceholders(texts().add, { name: item().name })}
              onClick={() => void add(item())}
            />
          </p>
        )}
      </Show>
    </section>
  );
}

/**
 * The panel's extra block, failing on its own: the table does not belong to one character, so its
 * report names only the block.
 */
export function LootTableBlock(props: LootTableProps) {
  return (
    <BlockBoundary payload={{ key: 'DaggerheartLootTable' }}>
      <LootTable {...props} />
    </BlockBoundary>
  );
}
