import { batch, createSignal } from 'solid-js';
import { isSuccessReply, replyErrors } from '../../core/api';
import { useSession } from '../../core/session';
import { useNotices } from '../../ui/Notices';
import { onKeyChange } from '../keyChange';
import * as api from './api';
import { sortByName } from './catalogue';
import { emptyState, holdsNothing } from './stateChanges';
import type { CatalogueItem, CharacterCampaign, EquipmentOwner, ItemRecord, ItemStates } from './types';

/** Systems whose catalogue has a homebrew part, and whose sheets create homebrew items. */
export const homebrewProviders: readonly string[] = ['daggerheart', 'dnd2024'];

export interface EquipmentStoreInputs {
  owner: () => EquipmentOwner;
  forCampaign: () => boolean;
  weaponsKinds: () => readonly string[];
  reloadCharacter: () => unknown;
  /** The notice shown once an item has been added. */
  addedNotice: () => string;
}

const isWeapon = (kind: string, weaponsKinds: readonly string[]) =>
  kind.includes('weapon') || weaponsKinds.includes(kind);

/**
 * The panel's lists and every change made to them. Failed changes are ignored (the
 * list stays as the service last reported it) unless the caller shows their errors.
 */
export function createEquipmentStore(inputs: EquipmentStoreInputs) {
  const { state } = useSession();
  const notices = useNotices();
  const [items, setItems] = createSignal<readonly ItemRecord[]>();
  const [campaigns, setCampaigns] = createSignal<readonly CharacterCampaign[]>([]);
  const [catalogue, setCatalogue] = createSignal<readonly CatalogueItem[]>([]);
  // Set when the item list could not be loaded, so the panel shows why instead of waiting on.
  const [loadErrors, setLoadErrors] = createSignal<readonly string[]>();

  const token = () => state.accessToken;
  const provider = () => inputs.owner().provider;
  const ownerId = () => inputs.owner().id;
  const scope = (): api.ItemScope => (inputs.forCampaign() ? 'campaigns' : 'characters');

  const applyItems = (reply: api.ItemsReply) => {
    if (!isSuccessReply(reply) || !Array.isArray(reply.items)) return false;
    batch(() => {
      setItems(reply.items);
      setCampaigns(Array.isArray(reply.character_campaigns) ? reply.character_campaigns : []);
    });
    return true;
  };

  const reloadItems = async () => {
    const id = ownerId();
    const reply = await api.fetchItems(token(), provider(), scope(), id);
    if (String(ownerId()) === String(id)) applyItems(reply);
  };

  const load = async () => {
    const id = ownerId();
    const system = provider();
    const catalogues = [api.fetchCatalogue(token(), system)];
    if (homebrewProviders.includes(system)) catalogues.push(api.fetchCatalogue(token(), system, true));
    const [itemsReply, ...catalogueReplies] = await Promise.all([
      api.fetchItems(token(), system, scope(), id),
      ...catalogues,
    ]);
    // A reply for an owner no longer shown must not land in the new owner's panel.
    if (String(ownerId()) !== String(id)) return;
    batch(() => {
      const entries = catalogueReplies.flatMap((reply) =>
        isSuccessReply(reply) && Array.isArray(reply.items) ? reply.items : [],
      );
      setCatalogue(sortByName(entries));
      if (!applyItems(itemsReply)) {
        setItems(undefined);
        setLoadErrors(replyErrors(itemsReply));
      }
    });
  };

  onKeyChange(
    () => `${scope()}/${provider()}/${String(ownerId())}`,
    () => {
      batch(() => {
        setItems(undefined);
        setLoadErrors(undefined);
      });
      void load();
    },
  );

  const replaceItem = (id: ItemRecord['id'], change: Partial<ItemRecord>) =>
    setItems((list) => list?.map((item) => (String(item.id) === String(id) ? { ...item, ...change } : item)));

  /** Sends new counts (and a note); on success the local record takes them. */
  const changeItem = async (item: ItemRecord, states: ItemStates, notes?: string) => {
    const change: api.ItemChange = notes === undefined ? { states } : { states, notes };
    const reply = await api.changeItem(token(), provider(), scope(), ownerId(), item.id, change);
    if (!isSuccessReply(reply)) return false;
    // Counts of anything but a plain item can change the character's derived values.
    if (item.kind !== 'item') inputs.reloadCharacter();
    replaceItem(item.id, change);
    return true;
  };

  const deleteItem = async (item: ItemRecord) => {
    const reply = await api.removeItem(token(), provider(), scope(), ownerId(), item.id);
    if (!isSuccessReply(reply)) return false;
    if (item.kind.includes('weapon') || item.state === 'hands') {
      inputs.reloadCharacter();
      await reloadItems();
    } else {
      setItems((list) => list?.filter((entry) => String(entry.id) !== String(item.id)));
    }
    return true;
  };

  /** Empties one state; the record goes only when no other state holds a copy. */
  const removeFromState = async (item: ItemRecord, from: string) => {
    const states = emptyState(item.states, from);
    return holdsNothing(states) ? deleteItem(item) : changeItem(item, states);
  };

  const addItem = async (item: Pick<CatalogueItem, 'id' | 'kind'>) => {
    const reply = await api.addItem(token(), provider(), scope(), ownerId(), item.id);
    if (!isSuccessReply(reply)) return;
    if (isWeapon(item.kind, inputs.weaponsKinds())) inputs.reloadCharacter();
    await reloadItems();
    notices.renderNotice(inputs.addedNotice());
  };

  const consumeBonus = async (item: ItemRecord, from: string) => {
    const bonus = item.bonuses?.[0];
    if (bonus === undefined) return;
    const reply = await api.consumeBonusItem(token(), provider(), ownerId(), bonus.id, item.id, from);
    if (!isSuccessReply(reply)) return;
    inputs.reloadCharacter();
    await reloadItems();
  };

  const consume = async (item: ItemRecord, from: string) => {
    const reply = await api.consumeItem(token(), provider(), ownerId(), item.id, from);
    if (!isSuccessReply(reply)) return;
    inputs.reloadCharacter();
    await reloadItems();
    if (typeof reply.result === 'string' && reply.result !== '') notices.renderNotice(reply.result);
  };

  /** Sends copies to a campaign (from a sheet) or to a character (from the Campaign page). */
  const send = async (item: ItemRecord, from: string, target: string | number, amount: number) => {
    const forCampaign = inputs.forCampaign();
    const campaignId = forCampaign ? ownerId() : target;
    const reply = await api.sendItem(token(), provider(), campaignId, item.id, {
      state: from,
      amount,
      character_id: forCampaign ? target : ownerId(),
      for_campaign: forCampaign,
    });
    if (!isSuccessReply(reply)) {
      notices.renderAlerts(replyErrors(reply));
      return false;
    }
    await reloadItems();
    return true;
  };

  const createHomebrew = async (name: string, description: string) => {
    const reply = await api.createHomebrewItem(token(), provider(), ownerId(), name, description);
    if (!isSuccessReply(reply)) {
      notices.renderAlerts(replyErrors(reply));
      return false;
    }
    await reloadItems();
    return true;
  };

  const joinCatalogue = (item: CatalogueItem) => setCatalogue((list) => sortByName([...list, item]));

  return {
    items,
    loadErrors,
    campaigns,
    catalogue,
    reloadItems,
    changeItem,
    removeFromState,
    deleteItem,
    addItem,
    consumeBonus,
    consume,
    send,
    createHomebrew,
    joinCatalogue,
  };
}

export type EquipmentStore = ReturnType<typeof createEquipmentStore>;
