import type { LocalizedText } from '../../../i18n/localized';
import { fetchCraft, postCraft } from '../../../sheet/api';
import { isObject, numberOf, objectsOf, textOf } from '../../../sheet/record';

type Token = string | null | undefined;

export function fetchCraftTools(token: Token, provider: string, id: string | number) {
  return fetchCraft(token, provider, id);
}

export function craftItems(
  token: Token,
  provider: string,
  id: string | number,
  body: { item_id: string | number; amount: number; price: number },
) {
  return postCraft(token, provider, id, body);
}

export interface CraftItem {
  id: string | number;
  name: LocalizedText;
  pricePerItem: number;
  outputPerDay: number;
}

export interface CraftTool {
  id: string | number;
  name: LocalizedText;
  items: CraftItem[];
}

const nameOf = (value: unknown): LocalizedText =>
  isObject(value) && typeof value.en === 'string' ? (value as LocalizedText) : { en: textOf(value) };
const idOf = (value: unknown) => (typeof value === 'number' ? value : textOf(value));

export function craftToolsOf(value: unknown): CraftTool[] {
  return objectsOf(value).map((tool) => ({
    id: idOf(tool.id),
    name: nameOf(tool.name),
    items: objectsOf(tool.items).map((item) => ({
      id: idOf(item.id),
      name: nameOf(item.name),
      pricePerItem: numberOf(item.price_per_item),
      outputPerDay: numberOf(item.output_per_day, 1),
    })),
  }));
}

/** Work days for the amount; not rounded, as the rule states it. */
export function craftDays(amount: number, outputPerDay: number): number {
  return outputPerDay > 0 ? amount / outputPerDay : 0;
}
