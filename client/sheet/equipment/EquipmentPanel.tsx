import { createSignal, For, type JSX, Show } from 'solid-js';
import { Dynamic } from 'solid-js/web';
import { isSuccessReply } from '../../core/api';
import { useSession } from '../../core/session';
import { useLocalization } from '../../i18n/Localization';
import { Button } from '../../ui/Button';
import { LoadingIndicator } from '../../ui/LoadingIndicator';
import { createModal } from '../../ui/Modal';
import { GuideBlock } from '../GuideBlock';
import type { CharacterRecord } from '../types';
import { fetchItemDescription } from './api';
import { CatalogueView } from './CatalogueView';
import { createEquipmentStore, homebrewProviders } from './equipmentStore';
import { HomebrewItemForm } from './HomebrewItemForm';
import { type DialogContent, ItemDialog } from './ItemDialog';
import { StateList } from './StateList';
import { panelStates } from './states';
import type {
  CampaignCharacter,
  CatalogueItem,
  EquipmentOwner,
  ItemFilter,
  ItemRecord,
  LootTableComponent,
  SelectingComponent,
} from './types';
import { UpgradeDialog } from './UpgradeDialog';
import { useEquipmentTexts } from './useEquipmentTexts';
import { carriedWeight } from './weight';
import './equipment.css';

export type { CampaignCharacter, CatalogueItem, EquipmentOwner, ItemFilter, ItemRecord };

export interface EquipmentPanelProps {
  /** The Character record, or on the Campaign page the Campaign record (`id`, `provider`, `own`). */
  character: EquipmentOwner;
  /** The catalogue's groups, in order. */
  itemFilters: readonly ItemFilter[];
  withWeight?: boolean;
  withPrice?: boolean;
  /** Item kinds that can be upgraded. */
  upgrades?: readonly string[];
  /** Kinds that count as weapons when added (the character is reloaded then). */
  weaponsKinds?: readonly string[];
  /** A system block above the lists that adds items through the panel. */
  lootTableComponent?: LootTableComponent;
  /** A system view shown instead of the catalogue. */
  selectingComponent?: SelectingComponent;
  forCampaign?: boolean;
  /** Campaign page: the campaign's characters, the targets of "Send". */
  characters?: readonly CampaignCharacter[];
  guideStep?: number;
  helpMessage?: string;
  onNextGuideStepClick?: () => void;
  onReloadCharacter?: () => unknown;
  /** Shown at the top (the coins block on sheets). */
  children?: JSX.Element;
}

/** The items of a character or a campaign, by state, with the catalogue to add from. */
export function EquipmentPanel(props: EquipmentPanelProps) {
  const body = () => <PanelBody {...props} />;
  return (
    <Show when={props.guideStep !== undefined} fallback={body()}>
      <GuideBlock
        character={props.character as CharacterRecord}
        guideStep={props.guideStep}
        helpMessage={props.helpMessage}
        onReloadCharacter={async () => {
          await props.onReloadCharacter?.();
          return undefined;
        }}
        onNextClick={props.onNextGuideStepClick}
      >
        {body()}
      </GuideBlock>
    </Show>
  );
}

function PanelBody(props: EquipmentPanelProps) {
  const texts = useEquipmentTexts();
  const { t } = useLocalization();
  const reloadCharacter = () => {
    // The Campaign page has no character to reload.
    if (!props.forCampaign) return props.onReloadCharacter?.();
  };
  const store = createEquipmentStore({
    owner: () => props.character,
    forCampaign: () => props.forCampaign === true,
    weaponsKinds: () => props.weaponsKinds ?? [],
    reloadCharacter,
    addedNotice: () => t('alerts.itemIsAdded'),
  });
  const [catalogueShown, setCatalogueShown] = createSignal(false);
  const [dialog, setDialog] = createSignal<DialogContent>();
  const [upgrading, setUpgrading] = createSignal<{ item: ItemRecord; state: string }>();
  const modal = createModal();
  const upgradeModal = createModal();

  const states = () => panelStates(props.character, props.forCampaign);
  const openDialog = (content: DialogContent) => {
    setDialog(content);
    modal.openModal();
  };
  const closeDialog = () => {
    modal.closeModal();
    setDialog(undefined);
  };
  const { state: session } = useSession();
  const showDetails = async (item: ItemRecord | CatalogueItem, catalogueId: ItemRecord['id']) => {
    if (!item.has_description) {
      openDialog({ kind: 'details', item });
      return;
    }
    const reply = await fetchItemDescription(session.accessToken, catalogueId);
    // Without its description the dialog would be half empty: nothing opens.
    if (!isSuccessReply(reply)) return;
    openDialog({ kind: 'details', item, description: typeof reply.value === 'string' ? reply.value : '' });
  };

  const context = {
    store,
    states,
    texts,
    provider: () => props.character.provider,
    forCampaign: () => props.forCampaign === true,
    upgrades: () => props.upgrades ?? [],
    openDialog,
    showDetails,
    openUpgrade: (item: ItemRecord, state: string) => {
      setUpgrading({ item, state });
      upgradeModal.openModal();
    },
  };

  return (
    <div class="equipment-panel">
      <Show
        when={catalogueShown()}
        fallback={
          <>
            {props.children}
            <Show when={props.lootTableComponent}>
              {(loot) => <Dynamic component={loot()} character={props.character} onAddItem={store.addItem} />}
            </Show>
            <Show
              when={store.items()}
              fallback={
                <Show when={store.loadErrors()} fallback={<LoadingIndicator />}>
                  {(errors) => (
                    <p class="equipment-load-failed" role="alert">
                      {errors().join(' ')}
                    </p>
                  )}
                </Show>
              }
            >
              {(items) => (
                <>
                  <div class="equipment-add">
                    <Button onClick={() => setCatalogueShown(true)}>{t('equipment.addItems')}</Button>
                  </div>
                  <For each={states()}>
                    {(state) => <StateList state={state} items={items()} {...context} />}
                  </For>
                  <Show when={!props.forCampaign && homebrewProviders.includes(props.character.provider)}>
                    <HomebrewItemForm onCreate={store.createHomebrew} />
                  </Show>
                  <Show when={props.withWeight && !props.forCampaign}>
                    <p class="equipment-load" title={texts().carried}>
                      <span>{t('equipment.weight')}: </span>
                      <span class="equipment-load-value">
                        {carriedWeight(items())} / {String(props.character.load ?? 0)}
                      </span>
                    </p>
                  </Show>
                </>
              )}
            </Show>
          </>
        }
      >
        <Show
          when={props.selectingComponent}
          fallback={
            <CatalogueView
              provider={props.character.provider}
              catalogue={store.catalogue()}
              filters={props.itemFilters}
              withWeight={props.withWeight === true}
              withPrice={props.withPrice === true}
              onAdd={store.addItem}
              onInfo={(item) => showDetails(item, item.id)}
              onBack={() => setCatalogueShown(false)}
            />
          }
        >
          {(selecting) => (
            <Dynamic
              component={selecting()}
              character={props.character}
              onReloadCharacter={reloadCharacter}
              onReloadItems={store.reloadItems}
              onBack={() => setCatalogueShown(false)}
            />
          )}
        </Show>
      </Show>
      <modal.Modal label={dialogLabel(dialog())}>
        <Show when={dialog()}>
          {(content) => (
            <ItemDialog
              content={content()}
              store={store}
              states={states()}
              forCampaign={props.forCampaign === true}
              characters={props.characters ?? []}
              provider={props.character.provider}
              onClose={closeDialog}
            />
          )}
        </Show>
      </modal.Modal>
      <upgradeModal.Modal label={texts().upgrading}>
        <Show when={upgrading()}>
          {(target) => (
            <UpgradeDialog
              owner={props.character}
              item={target().item}
              state={target().state}
              items={store.items() ?? []}
              onUpgraded={async (item) => {
                upgradeModal.closeModal();
                setUpgrading(undefined);
                if (item) store.joinCatalogue(item);
                reloadCharacter();
                await store.reloadItems();
              }}
            />
          )}
        </Show>
      </upgradeModal.Modal>
    </div>
  );
}

const dialogLabel = (content: DialogContent | undefined) => content?.item.name ?? '';

export type PanelContext = {
  store: ReturnType<typeof createEquipmentStore>;
  states: () => ReturnType<typeof panelStates>;
  texts: ReturnType<typeof useEquipmentTexts>;
  provider: () => string;
  forCampaign: () => boolean;
  upgrades: () => readonly string[];
  openDialog: (content: DialogContent) => void;
  showDetails: (item: ItemRecord | CatalogueItem, catalogueId: ItemRecord['id']) => Promise<void>;
  openUpgrade: (item: ItemRecord, state: string) => void;
};
