import { createResource, createSignal, Show } from 'solid-js';
import { isSuccessReply, replyErrors } from '../../../core/api';
import { useSession } from '../../../core/session';
import { useLocalization } from '../../../i18n/Localization';
import { localized } from '../../../i18n/localized';
import { createCharacterId } from '../../../sheet/characterId';
import type { BlockProps } from '../../../sheet/types';
import { Button } from '../../../ui/Button';
import { useNotices } from '../../../ui/Notices';
import { Select } from '../../../ui/Select';
import { TextInput } from '../../../ui/TextInput';
import { craftItems, fetchRecipes, type Recipe, type RecipeItem, recipesOf } from './api';
import { useCraftTexts } from './texts';
import '../../dnd/dnd.css';

/** The amount to send, or nothing when the field holds no whole number of 1 or more. */
export function craftAmount(text: string): number | undefined {
  const value = Number.parseInt(text, 10);
  return Number.isNaN(value) || value < 1 ? undefined : value;
}

/** Crafting from the recipes among the character's items. */
export function CraftBlock(props: BlockProps) {
  const characterId = createCharacterId(props);
  const texts = useCraftTexts();
  const { locale } = useLocalization();
  const { state } = useSession();
  const { renderNotice, renderAlerts } = useNotices();
  const [recipeId, setRecipeId] = createSignal<string | null>(null);
  const [itemId, setItemId] = createSignal<string | null>(null);
  const [amount, setAmount] = createSignal('1');

  const [recipes] = createResource(characterId, async (id) => {
    setRecipeId(null);
    setItemId(null);
    const reply = await fetchRecipes(state.accessToken, id);
    if (!isSuccessReply(reply)) {
      renderAlerts(replyErrors(reply));
      return [];
    }
    return recipesOf(reply.tools);
  });
  const recipe = () => (recipes() ?? []).find((entry) => String(entry.id) === recipeId());
  const item = () => recipe()?.items.find((entry) => String(entry.id) === itemId());
  const names = (list: readonly RecipeItem[]) =>
    Object.fromEntries(list.map((entry) => [String(entry.id), localized(entry.name, locale())]));
  const description = (entry: RecipeItem | undefined) =>
    entry?.description ? localized(entry.description, locale()) : '';

  const chooseRecipe = (key: string | null) => {
    setRecipeId(key);
    setAmount('1');
    const items = recipe()?.items ?? [];
    setItemId(items.length === 1 && items[0] ? String(items[0].id) : null);
  };
  const chooseItem = (key: string | null) => {
    setItemId(key);
    setAmount('1');
  };

  const craft = async () => {
    const chosen = item();
    if (!chosen) return;
    const count = craftAmount(amount());
    if (count === undefined) {
      renderAlerts([texts().wrongAmount]);
      return;
    }
    const reply = await craftItems(state.accessToken, props.character.id, {
      item_id: chosen.id,
      amount: count,
    });
    if (!isSuccessReply(reply)) {
      renderAlerts(replyErrors(reply));
      return;
    }
    renderNotice(texts().crafted);
    await props.onReloadCharacter();
  };

  return (
    <section class="dnd-block dh-craft">
      <Show when={recipes()}>
        {(list) => (
          <Show when={list().length > 0} fallback={<p>{texts().noRecipes}</p>}>
            <Select
              label={texts().selectRecipe}
              items={names(list())}
              selectedValue={recipeId()}
              onSelect={chooseRecipe}
            />
            <Show when={recipe()}>
              {(chosen: () => Recipe) => (
                <>
                  <Show when={description(chosen())}>
                    <p class="dh-craft-description">{description(chosen())}</p>
                  </Show>
                  <Select
                    label={texts().selectItem}
                    items={names(chosen().items)}
                    selectedValue={itemId()}
                    onSelect={chooseItem}
                  />
                </>
              )}
            </Show>
            <Show when={item()}>
              {(chosen) => (
                <>
                  <Show when={description(chosen())}>
                    <p class="dh-craft-description">{description(chosen())}</p>
                  </Show>
                  <TextInput label={texts().amount} kind="numeric" value={amount()} onInput={setAmount} />
                  <div>
                    <Button busy onClick={craft}>
                      {texts().craft}
                    </Button>
                  </div>
                </>
              )}
            </Show>
          </Show>
        )}
      </Show>
    </section>
  );
}
