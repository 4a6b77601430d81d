import { createSignal, For, Show } from 'solid-js';
import type { DictionaryKey } from '../../i18n/dictionary';
import { useLocalization } from '../../i18n/Localization';
import { localized } from '../../i18n/localized';
import { Button, IconButton } from '../../ui/Button';
import { Collapsible } from '../../ui/Collapsible';
import { TextInput } from '../../ui/TextInput';
import { isSearching, matchingItems } from './catalogue';
import { detailProviders } from './ItemRow';
import { costInGold } from './prices';
import { InfoIcon, PlusIcon } from './stateIcons';
import type { CatalogueItem, ItemFilter } from './types';
import { useEquipmentTexts } from './useEquipmentTexts';

export interface CatalogueViewProps {
  provider: string;
  catalogue: readonly CatalogueItem[];
  filters: readonly ItemFilter[];
  withWeight: boolean;
  withPrice: boolean;
  onAdd: (item: CatalogueItem) => Promise<void>;
  onInfo: (item: CatalogueItem) => Promise<void>;
  onBack: () => void;
}

export function CatalogueView(props: CatalogueViewProps) {
  const texts = useEquipmentTexts();
  const { t, translate, locale } = useLocalization();
  const [search, setSearch] = createSignal('');
  const matches = () => matchingItems(props.catalogue, search());
  const groups = () =>
    props.filters
      .map((filter) => ({ filter, items: matches().filter((item) => filter.filter(item)) }))
      .filter((group) => group.items.length > 0);
  const title = (filter: ItemFilter) => {
    let base: string;
    if (typeof filter.title === 'string') {
      const found = translate(filter.title as DictionaryKey);
      base = typeof found === 'string' ? found : filter.title;
    } else {
      base = localized(filter.title, locale());
    }
    return `${base}${filter.suffix ?? ''}`;
  };
  const withInfo = () => detailProviders.includes(props.provider);
  const showOriginal = (item: CatalogueItem) =>
    isSearching(search()) &&
    !locale().startsWith('en') &&
    typeof item.original_name === 'string' &&
    item.original_name !== '';

  return (
    <div class="equipment-catalogue">
      <div class="equipment-catalogue-bar">
        <Button variant="outlined" size="small" onClick={props.onBack}>
          {t('back')}
        </Button>
        <TextInput value={search()} placeholder={texts().search} onInput={setSearch} />
        <Button variant="text" size="small" onClick={() => setSearch('')}>
          {texts().clear}
        </Button>
      </div>
      <For each={groups()}>
        {(group) => (
          <Collapsible title={title(group.filter)} open={isSearching(search()) ? true : undefined}>
            <table class="equipment-catalogue-table">
              <thead>
                <tr>
                  <th scope="col" />
                  <Show when={props.withWeight}>
                    <th scope="col">{t('equipment.weight')}</th>
                  </Show>
                  <Show when={props.withPrice}>
                    <th scope="col">{t('equipment.cost')}</th>
                  </Show>
                  <th scope="col" />
                </tr>
              </thead>
              <tbody>
                <For each={group.items}>
                  {(item) => (
                    <tr data-item={item.name}>
                      <td>
                        {item.name}
                        <Show when={showOriginal(item)}>{` (${item.original_name})`}</Show>
                        <Show when={item.homebrew}>
                          <span class="equipment-badge" title={texts().homebrew}>
                            {texts().homebrewBadge}
                          </span>
                        </Show>
                      </td>
                      <Show when={props.withWeight}>
                        <td class="equipment-weight">{item.data?.weight ?? ''}</td>
                      </Show>
                      <Show when={props.withPrice}>
                        <td class="equipment-cost">{costInGold(item.data?.price) ?? ''}</td>
                      </Show>
                      <td class="equipment-catalogue-buttons">
                        <Show when={withInfo()}>
                          <IconButton
                            icon={<InfoIcon />}
                            label={texts().info}
                            onClick={() => void props.onInfo(item)}
                          />
                        </Show>
                        <IconButton
                          icon={<PlusIcon />}
                          label={`${texts().addToItems} ${item.name}`}
                          onClick={() => void props.onAdd(item)}
                        />
                      </td>
                    </tr>
                  )}
                </For>
              </tbody>
            </table>
          </Collapsible>
        )}
      </For>
    </div>
  );
}
