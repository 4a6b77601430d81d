import { createSignal, For, Show } from 'solid-js';
import { useLocalization } from '../../../i18n/Localization';
import { Button } from '../../../ui/Button';
import { Collapsible } from '../../../ui/Collapsible';
import { PlusIcon } from '../../../ui/list/icons';
import { Markup } from '../../../ui/Markup';
import { Toggle } from '../../../ui/Toggle';
import { type CatalogueCard, domainCatalogue, shownDomains } from './model';
import { type DomainCardTexts, typeLabel } from './texts';

/** The cards the character may add, one panel per domain. */
export function CardCatalogue(props: {
  catalogue: readonly CatalogueCard[];
  /** Slugs of the cards the character has: those are shown but cannot be added twice. */
  owned: ReadonlySet<string>;
  selectedDomains: readonly string[];
  domainNames: ReadonlyMap<string, string>;
  texts: DomainCardTexts;
  onAdd: (card: CatalogueCard) => Promise<void>;
  onBack: () => void;
}) {
  const { locale, t } = useLocalization();
  const [onlyAvailable, setOnlyAvailable] = createSignal(true);
  const domains = () => shownDomains(onlyAvailable(), props.selectedDomains, props.domainNames);

  return (
    <div class="dh-card-catalogue">
      <Toggle
        label={props.texts.onlyAvailable}
        checked={onlyAvailable()}
        onToggle={() => setOnlyAvailable(!onlyAvailable())}
      />
      <For each={domains()}>
        {(domain) => (
          <div class="dh-domain-panel" data-domain={domain}>
            <Collapsible title={props.domainNames.get(domain) ?? domain}>
              <For each={domainCatalogue(props.catalogue, domain, locale())}>
                {(card) => {
                  const owned = () => props.owned.has(card.slug);
                  return (
                    <article class="dh-card" classList={{ dimmed: owned() }} data-card={card.slug}>
                      <div class="dh-card-head">
                        <h4 class="dh-card-title">
                          {card.title}
                          <Show when={owned()}>
                            <span class="visually-hidden">{` (${props.texts.owned})`}</span>
                          </Show>
                        </h4>
                        <Show when={!owned()}>
                          <Button
                            size="small"
                            variant="outlined"
                            busy
                            aria-label={`${props.texts.add} ${card.title}`}
                            onClick={() => props.onAdd(card)}
                          >
                            <PlusIcon />
                          </Button>
                        </Show>
                      </div>
                      <p class="dh-card-line">
                        {`${typeLabel(props.texts, card.type)} (${card.level} ${props.texts.level})`}
                      </p>
                      <Markup html={card.description} class="dh-card-text" />
                    </article>
                  );
                }}
              </For>
            </Collapsible>
          </div>
        )}
      </For>
      <div class="dnd-row">
        <Button variant="outlined" size="small" onClick={props.onBack}>
          {t('back')}
        </Button>
      </div>
    </div>
  );
}
