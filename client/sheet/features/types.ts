import type { LocalizedText } from '../../i18n/localized';

export interface Enhancement {
  name: string;
  price?: Readonly<Record<string, number | null>> | null;
  repeatable?: boolean;
  description?: string;
}

export interface Feature {
  id: string | number;
  slug: string;
  title: string;
  description?: string;
  kind?: string;
  value?: unknown;
  options?: Readonly<Record<string, LocalizedText>> | null;
  info?: {
    options_list?: string;
    options_parent?: string;
    range?: LocalizedText;
    enhancements?: readonly Enhancement[];
    type?: string;
    hope_dice?: string;
    fear_dice?: string;
  } | null;
  limit?: number | null;
  used_count?: number | null;
  limit_refresh?: string;
  price?: Readonly<Record<string, number | null>> | null;
  continious?: boolean;
  active?: boolean;
  origin?: string;
  origin_value?: string;
}

/** Only entries with an id, slug and title: a broken one must not take the panel down. */
export function readFeatures(value: unknown): Feature[] {
  if (!Array.isArray(value)) return [];
  return value.filter(
    (entry): entry is Feature =>
      entry !== null &&
      typeof entry === 'object' &&
      (typeof entry.id === 'string' || typeof entry.id === 'number') &&
      typeof entry.slug === 'string' &&
      typeof entry.title === 'string',
  );
}
