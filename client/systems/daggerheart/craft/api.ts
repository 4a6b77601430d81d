import type { LocalizedText } from '../../../i18n/localized';
import { fetchCraft, postCraft } from '../../../sheet/api';
import { isObject, objectsOf, textOf } from '../../../sheet/record';

type Token = string | null | undefined;

export const fetchRecipes = (token: Token, id: string | number) => fetchCraft(token, 'daggerheart', id);

export const craftItems = (
  token: Token,
  id: string | number,
  body: { item_id: string | number; amount: number },
) => postCraft(token, 'daggerheart', id, body);

export interface RecipeItem {
  id: string | number;
  name: LocalizedText;
  description?: LocalizedText;
}

export interface Recipe extends RecipeItem {
  items: RecipeItem[];
}

/** Catalogue texts come localized; a bare string is taken as the English one. */
const localizedOf = (value: unknown): LocalizedText | undefined => {
  if (isObject(value) && typeof value.en === 'string') return value as LocalizedText;
  return typeof value === 'string' && value !== '' ? { en: value } : undefined;
};
const idOf = (value: unknown) => (typeof value === 'number' ? value : textOf(value));
const entryOf = (value: Record<string, unknown>): RecipeItem => {
  const description = localizedOf(value.description);
  return {
    id: idOf(value.id),
    name: localizedOf(value.name) ?? { en: '' },
    ...(description ? { description } : {}),
  };
};

export const recipesOf = (value: unknown): Recipe[] =>
  objectsOf(value).map((recipe) => ({ ...entryOf(recipe), items: objectsOf(recipe.items).map(entryOf) }));
