import { createResource, createSignal, Show } from 'solid-js';
import { isSuccessReply, replyErrors } from '../../../core/api';
import { useSession } from '../../../core/session';
import { useLocalization } from '../../../i18n/Localization';
import { type LocalizedText, localized } from '../../../i18n/localized';
import { createCharacterId } from '../../../sheet/characterId';
import type { BlockProps } from '../../../sheet/types';
import { Button } from '../../../ui/Button';
import { useNotices } from '../../../ui/Notices';
import { Select } from '../../../ui/Select';
import { TextInput } from '../../../ui/TextInput';
import { type CraftItem, craftDays, craftItems, craftToolsOf, fetchCraftTools } from './craft';
import { useProfessionTexts } from './texts';

const numberIn = (text: string) => {
  const value = Number(text);
  return Number.isFinite(value) ? value : 0;
};

/** D&D 2024 crafting with a tool the character is proficient with. */
export function CraftTab(props: BlockProps) {
  const characterId = createCharacterId(props);
  const texts = useProfessionTexts();
  const { locale } = useLocalization();
  const { state } = useSession();
  const { renderNotice, renderAlerts } = useNotices();
  const [toolId, setToolId] = createSignal<string | null>(null);
  const [item, setItem] = createSignal<CraftItem>();
  const [amount, setAmount] = createSignal('1');
  const [price, setPrice] = createSignal('1');

  const [tools] = createResource(
    () => [characterId(), props.character.provider] as const,
    async ([id, provider]) => {
      setToolId(null);
      setItem(undefined);
      const reply = await fetchCraftTools(state.accessToken, provider, id);
      return isSuccessReply(reply) ? craftToolsOf(reply.tools) : [];
    },
  );
  const tool = () => (tools() ?? []).find((entry) => String(entry.id) === toolId());
  const names = (list: readonly { id: string | number; name: LocalizedText }[]): Record<string, string> =>
    Object.fromEntries(list.map((entry) => [String(entry.id), localized(entry.name, locale())]));

  const chooseItem = (chosen: CraftItem | undefined) => {
    setItem(chosen);
    setAmount('1');
    setPrice(String(chosen ? chosen.pricePerItem : 1));
  };

  const chooseTool = (key: string | null) => {
    setToolId(key);
    const items = (tools() ?? []).find((entry) => String(entry.id) === key)?.items ?? [];
    chooseItem(items.length === 1 ? items[0] : undefined);
  };

  const craft = async () => {
    const chosen = item();
    if (!chosen) return;
    const reply = await craftItems(state.accessToken, props.character.provider, props.character.id, {
      item_id: chosen.id,
      amount: Math.trunc(numberIn(amount())),
      price: Math.trunc(numberIn(price())),
    });
    if (!isSuccessReply(reply)) {
      renderAlerts(replyErrors(reply));
      return;
    }
    renderNotice(texts().crafted);
    await props.onReloadCharacter();
  };

  return (
    <section class="dnd-block dnd-craft">
      <Show when={tools()}>
        {(list) => (
          <Show when={list().length > 0} fallback={<p>{texts().noTools}</p>}>
            <Select
              label={texts().selectTool}
              items={names(list())}
              selectedValue={toolId()}
              onSelect={chooseTool}
            />
            <Show when={tool()}>
              {(chosenTool) => (
                <Select
                  label={texts().selectItem}
                  items={names(chosenTool().items)}
                  selectedValue={item() ? String(item()?.id) : null}
                  onSelect={(key) => chooseItem(chosenTool().items.find((entry) => String(entry.id) === key))}
                />
              )}
            </Show>
            <Show when={item()}>
              {(chosen) => (
                <>
                  <TextInput
                    label={texts().amount}
                    kind="numeric"
                    value={amount()}
                    onInput={(value) => {
                      setAmount(value);
                      setPrice(String(chosen().pricePerItem * numberIn(value)));
                    }}
                  />
                  <TextInput label={texts().price} kind="numeric" value={price()} onInput={setPrice} />
                  <p class="dnd-craft-time">
                    {texts().craftTime} - {craftDays(numberIn(amount()), chosen().outputPerDay)}
                  </p>
                  <Button busy onClick={craft}>
                    {texts().craft}
                  </Button>
                </>
              )}
            </Show>
          </Show>
        )}
      </Show>
    </section>
  );
}
