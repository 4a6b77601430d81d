import { createSignal, For, type JSX, Show } from 'solid-js';
import { useLocalization } from '../../i18n/Localization';
import { type LocalizedText, localized } from '../../i18n/localized';
import { IconButton } from '../../ui/Button';
import { clickOutside } from '../../ui/clickOutside';
import type { PanelContext } from './EquipmentPanel';
import { createRowActionsInline } from './rowWidth';
import { countIn, moveCopies } from './stateChanges';
import { BonusIcon, ConsumeIcon, MenuIcon, SendIcon, StateIcon, UpgradeIcon } from './stateIcons';
import { characterStates, stateTitleKey } from './states';
import type { ItemRecord, ItemState } from './types';

/** Systems whose items have a details view. */
export const detailProviders: readonly string[] = ['daggerheart', 'dnd2024', 'dnd5'];

const featureText = (feature: unknown, locale: string) => {
  if (typeof feature === 'string') return feature;
  if (feature !== null && typeof feature === 'object' && typeof (feature as LocalizedText).en === 'string') {
    return localized(feature as LocalizedText, locale);
  }
  return '';
};

export function ItemRow(props: PanelContext & { item: ItemRecord; state: ItemState }) {
  const { locale } = useLocalization();
  const inline = createRowActionsInline();
  const [menuOpen, setMenuOpen] = createSignal(false);
  const count = () => countIn(props.item.states ?? {}, props.state);
  const features = () => {
    const list = props.item.info?.features;
    return Array.isArray(list) ? list.map((feature) => featureText(feature, locale())).filter(Boolean) : [];
  };
  const title = (state: ItemState) => props.texts()[stateTitleKey(state)];

  const move = async (to: ItemState) => {
    if (count() === 1) {
      const states = moveCopies(props.item.states, props.state, to, 1);
      if (states) await props.store.changeItem(props.item, states);
      return;
    }
    props.openDialog({ kind: 'move', item: props.item, from: props.state, to });
  };

  const moveTargets = () =>
    (props.forCampaign() ? props.states() : characterStates).filter((state) => state !== props.state);
  const kind = () => props.item.kind;
  const consumable = () => kind() === 'consumables' || kind() === 'potion';

  const actions = (): JSX.Element => (
    <>
      <For each={moveTargets()}>
        {(target) => (
          <IconButton
            icon={<StateIcon state={target} />}
            label={`${props.texts().moveTo} ${title(target)}`}
            class="equipment-action"
            onClick={() => void move(target)}
          />
        )}
      </For>
      <Show when={props.forCampaign()}>
        <IconButton
          icon={<SendIcon />}
          label={props.texts().send}
          class="equipment-action"
          onClick={() => props.openDialog({ kind: 'send', item: props.item, from: props.state })}
        />
      </Show>
      <Show when={!props.forCampaign()}>
        <Show when={kind() === 'consumables' && (props.item.bonuses?.length ?? 0) > 0}>
          <IconButton
            icon={<BonusIcon />}
            label={props.texts().consumeBonus}
            class="equipment-action"
            onClick={() => void props.store.consumeBonus(props.item, props.state)}
          />
        </Show>
        <Show when={consumable() && Boolean(props.item.info?.consume)}>
          <IconButton
            icon={<ConsumeIcon />}
            label={props.texts().consume}
            class="equipment-action"
            onClick={() => void props.store.consume(props.item, props.state)}
          />
        </Show>
        <Show when={props.upgrades().includes(kind())}>
          <IconButton
            icon={<UpgradeIcon />}
            label={props.texts().upgrade}
            class="equipment-action"
            onClick={() => props.openUpgrade(props.item, props.state)}
          />
        </Show>
        <Show when={props.store.campaigns().length > 0}>
          <IconButton
            icon={<SendIcon />}
            label={props.texts().send}
            class="equipment-action"
            onClick={() => props.openDialog({ kind: 'send', item: props.item, from: props.state })}
          />
        </Show>
      </Show>
    </>
  );

  const choose = (action: () => unknown) => () => {
    setMenuOpen(false);
    void action();
  };

  return (
    <li class="equipment-item" data-item={props.item.name}>
      <div class="equipment-item-text">
        <span class="equipment-item-name">
          {props.item.name}
          <Show when={count() > 1}>{` (${count()})`}</Show>
        </span>
        <Show when={props.item.notes}>
          <span class="equipment-item-note">{props.item.notes}</span>
        </Show>
        <For each={features()}>{(feature) => <span class="equipment-item-feature">{feature}</span>}</For>
      </div>
      <div class="equipment-item-actions">
        <Show when={inline()}>{actions()}</Show>
        <div class="equipment-menu" ref={(element) => clickOutside(element, () => setMenuOpen(false))}>
          <IconButton
            icon={<MenuIcon />}
            label={props.texts().menu}
            active={menuOpen()}
            onClick={() => setMenuOpen(!menuOpen())}
          />
          <Show when={menuOpen()}>
            <div class="equipment-menu-popup" role="menu">
              <Show when={!inline()}>
                <div class="equipment-menu-actions">{actions()}</div>
              </Show>
              <Show when={!props.item.custom}>
                <button
                  type="button"
                  role="menuitem"
                  onClick={choose(() =>
                    props.openDialog({ kind: 'edit', item: props.item, from: props.state }),
                  )}
                >
                  {props.texts().edit}
                </button>
              </Show>
              <Show when={detailProviders.includes(props.provider())}>
                <button
                  type="button"
                  role="menuitem"
                  onClick={choose(() => props.showDetails(props.item, props.item.item_id))}
                >
                  {props.texts().info}
                </button>
              </Show>
              <button
                type="button"
                role="menuitem"
                onClick={choose(() => props.store.removeFromState(props.item, props.state))}
              >
                {props.texts().remove}
              </button>
            </div>
          </Show>
        </div>
      </div>
    </li>
  );
}
