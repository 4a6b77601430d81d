import { createEffect, createSignal, For, on, Show } from 'solid-js';
import { isSuccessReply, type Reply, replyErrors } from '../../../core/api';
import { useSession } from '../../../core/session';
import type { DiceOperations } from '../../../dice/roller';
import { useLocalization } from '../../../i18n/Localization';
import { systemLocale } from '../../../i18n/locales';
import { localized } from '../../../i18n/localized';
import { createCharacterId } from '../../../sheet/characterId';
import { DieButton } from '../../../sheet/controls/DieButton';
import { isObject, numberOf, numbersOf, objectsOf, stringsOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { Button } from '../../../ui/Button';
import { createModal } from '../../../ui/Modal';
import { useNotices } from '../../../ui/Notices';
import { TextArea } from '../../../ui/TextArea';
import { daggerheartReference } from '../reference';
import {
  addCard,
  type CardChange,
  changeCard,
  fetchCardCatalogue,
  fetchCharacterCards,
  removeCard,
} from './api';
import { CardCatalogue } from './CardCatalogue';
import {
  type CatalogueCard,
  catalogueCardOf,
  domainCounts,
  domainNames,
  type OwnedCard,
  ownedCardOf,
} from './model';
import { OwnedCardEntry } from './OwnedCardEntry';
import { useDomainCardTexts } from './texts';
import '../../dnd/dnd.css';
import './domainCards.css';

/** The loadout holds five cards whatever the level; the service enforces it. */
const loadoutSize = 5;

/** The character's domain cards: loadout and vault, and the catalogue to add from. */
export function DomainCards(props: BlockProps<DiceOperations>) {
  const characterId = createCharacterId(props);
  const texts = useDomainCardTexts();
  const { locale, t } = useLocalization();
  const { state } = useSession();
  const { renderAlerts, renderNotice } = useNotices();
  const note = createModal();

  const [cards, setCards] = createSignal<OwnedCard[]>();
  const [catalogue, setCatalogue] = createSignal<CatalogueCard[]>([]);
  const [selecting, setSelecting] = createSignal(false);
  const [noteCard, setNoteCard] = createSignal<OwnedCard>();
  const [draft, setDraft] = createSignal('');

  const namesLocale = () => systemLocale(locale(), state.providerLocales, 'daggerheart');
  const names = () => domainNames(props.character.homebrew_domains, namesLocale());
  const domainName = (key: string) => names().get(key) ?? key;
  const traits = () => numbersOf(props.character.modified_traits);

  const failed = (reply: Reply) => renderAlerts(replyErrors(reply));
  const reload = () => void props.onReloadCharacter();

  createEffect(
    on(characterId, async (id) => {
      setCards(undefined);
      setCatalogue([]);
      setSelecting(false);
      note.closeModal();
      const token = state.accessToken;
      const [owned, listed] = await Promise.all([
        fetchCharacterCards(token, id),
        fetchCardCatalogue(token, numberOf(props.character.level, 1)),
      ]);
      if (characterId() !== id) return;
      if (!isSuccessReply(owned)) return failed(owned);
      if (!isSuccessReply(listed)) return failed(listed);
      setCatalogue(objectsOf(listed.spells).map((record) => catalogueCardOf(record, locale())));
      setCards(objectsOf(owned.spells).map((record) => ownedCardOf(record, locale())));
    }),
  );

  const replaced = (id: string, change: Partial<OwnedCard>) =>
    setCards((list) => list?.map((card) => (card.id === id ? { ...card, ...change } : card)));

  /** Sends a change; the local card follows only once the service has taken it. */
  const change = async (card: OwnedCard, fields: CardChange, local: Partial<OwnedCard>) => {
    const reply = await changeCard(state.accessToken, props.character.id, card.id, fields);
    if (!isSuccessReply(reply)) {
      failed(reply);
      return false;
    }
    replaced(card.id, local);
    reload();
    return true;
  };

  const move = async (card: OwnedCard) => {
    await change(card, { ready_to_use: !card.ready }, { ready: !card.ready });
  };

  const remove = async (card: OwnedCard) => {
    const reply = await removeCard(state.accessToken, props.character.id, card.id);
    if (!isSuccessReply(reply)) return failed(reply);
    setCards((list) => list?.filter((entry) => entry.id !== card.id));
    reload();
  };

  const add = async (card: CatalogueCard) => {
    const reply = await addCard(state.accessToken, props.character.id, card.id);
    if (!isSuccessReply(reply)) return failed(reply);
    if (isObject(reply.spell)) {
      const added = ownedCardOf(reply.spell, locale());
      setCards((list) => [added, ...(list ?? [])]);
    }
    renderNotice(texts().added);
    reload();
  };

  const openNote = (card: OwnedCard) => {
    setNoteCard(card);
    setDraft(card.notes);
    note.openModal();
  };

  const saveNote = async () => {
    const card = noteCard();
    if (!card) return;
    if (await change(card, { notes: draft() }, { notes: draft() })) note.closeModal();
  };

  const owned = () => new Set((cards() ?? []).map((card) => card.slug));

  const cardList = (ready: boolean) => (
    <For each={(cards() ?? []).filter((card) => card.ready === ready)}>
      {(card) => (
        <OwnedCardEntry
          card={card}
          domainName={domainName(card.domain)}
          texts={texts()}
          onNote={() => openNote(card)}
          onMove={() => move(card)}
          onRemove={() => remove(card)}
        />
      )}
    </For>
  );

  const spellcastTraits = () => (
    <span class="dh-spellcast">
      <For each={stringsOf(props.character.spellcast_traits)}>
        {(key) => {
          const entry = daggerheartReference.traits[key];
          const shortName = () => (entry ? localized(entry.shortName, namesLocale()) : key);
          const value = () => traits()[key] ?? 0;
          return (
            <span class="dh-spellcast-trait">
              <span>{shortName()}</span>
              <DieButton
                value={value()}
                label={entry ? localized(entry.name, namesLocale()) : key}
                small
                onClick={() => props.dice.openDualityTest(`/check attack ${key}`, undefined, value())}
              />
            </span>
          );
        }}
      </For>
    </span>
  );

  const mainView = (list: OwnedCard[]) => (
    <>
      <dl class="dh-card-stats">
        <div class="dnd-info-row">
          <dt class="dnd-info-label">{t('daggerheart.domainCards.limit')}</dt>
          <dd>{numberOf(props.character.domain_cards_max)}</dd>
        </div>
        <div class="dnd-info-row">
          <dt class="dnd-info-label">{t('daggerheart.domainCards.spellcastTraits')}</dt>
          <dd>{spellcastTraits()}</dd>
        </div>
      </dl>
      <div class="dnd-row">
        <Button size="small" onClick={() => setSelecting(true)}>
          {t('daggerheart.domainCards.select')}
        </Button>
      </div>
      <section class="dh-card-list dh-loadout">
        <div class="dh-card-list-head">
          <div>
            <h3 class="dnd-block-title">{t('daggerheart.domainCards.loadout')}</h3>
            <p class="dh-card-list-sub">{`${texts().loadoutLimit} - ${loadoutSize}`}</p>
          </div>
          <Show when={domainCounts(list).length > 0}>
            <ul class="dh-domain-counts" aria-label={texts().loadoutDomains}>
              <For each={domainCounts(list)}>
                {(entry) => <li>{`${domainName(entry.domain)} - ${entry.count}`}</li>}
              </For>
            </ul>
          </Show>
        </div>
        {cardList(true)}
      </section>
      <section class="dh-card-list dh-vault">
        <h3 class="dnd-block-title">{t('daggerheart.domainCards.vault')}</h3>
        {cardList(false)}
      </section>
    </>
  );

  return (
    <section class="dnd-block dh-domain-cards">
      <Show when={cards()}>
        {(list) => (
          <Show when={selecting()} fallback={mainView(list())}>
            <CardCatalogue
              catalogue={catalogue()}
              owned={owned()}
              selectedDomains={stringsOf(props.character.selected_domains)}
              domainNames={names()}
              texts={texts()}
              onAdd={add}
              onBack={() => setSelecting(false)}
            />
          </Show>
        )}
      </Show>
      <note.Modal label={t('daggerheart.domainCards.cardNote')}>
        <div class="dh-note-dialog">
          <h3 class="dnd-block-title">{noteCard()?.title}</h3>
          <TextArea
            label={t('daggerheart.domainCards.cardNote')}
            rows={2}
            value={draft()}
            onChange={setDraft}
          />
          <Button busy onClick={saveNote}>
            {t('save')}
          </Button>
        </div>
      </note.Modal>
    </section>
  );
}
