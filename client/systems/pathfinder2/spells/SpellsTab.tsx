import { createEffect, createSignal, For, type JSX, on, Show } from 'solid-js';
import { isSuccessReply, type Reply, replyErrors } from '../../../core/api';
import { useSession } from '../../../core/session';
import type { DiceOperations } from '../../../dice/roller';
import { useLocalization } from '../../../i18n/Localization';
import { createCharacterId } from '../../../sheet/characterId';
import { DieButton } from '../../../sheet/controls/DieButton';
import { SlotMarks } from '../../../sheet/controls/SlotMarks';
import { isObject, numberOf, numbersOf, objectsOf, textOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { Button } from '../../../ui/Button';
import { useNotices } from '../../../ui/Notices';
import { StatBlock } from '../../../ui/StatBlock';
import { Toggle } from '../../../ui/Toggle';
import { referenceName } from '../../reference';
import { pathfinder2Reference } from '../reference';
import {
  changeSpell,
  fetchCharacterSpells,
  fetchSpellCatalogue,
  forgetSpell,
  learnSpell,
  type SpellChange,
} from './api';
import { BookView } from './BookView';
import {
  type CatalogueSpell,
  type CharacterSpell,
  cantripLevel,
  catalogueSpellOf,
  changedSpent,
  characterSpellOf,
  innateAttack,
  innateDc,
  type SpellBook,
  type SpellInfo,
  slotAvailable,
  slotCount,
  slotRanks,
  sortedCatalogue,
  sortedCharacterSpells,
  spellInfoOf,
  unprepareChange,
  usage,
  usageChange,
} from './model';
import { SpellCard } from './SpellCard';
import { useSpellTexts } from './texts';
import '../../dnd/dnd.css';
import './spells.css';

/** Without a spellcasting record the catalogue is asked for every rank. */
const fullCatalogueRank = 10;

/** The spells tab: ranks with their slots, prepare mode, and one book view per kind of spell. */
export function SpellsTab(props: BlockProps<DiceOperations>) {
  const characterId = createCharacterId(props);
  const texts = useSpellTexts();
  const { locale } = useLocalization();
  const { state } = useSession();
  const { renderAlerts, renderAlert, renderNotice } = useNotices();
  const update = useCharacterUpdate(() => props.character);

  const [catalogue, setCatalogue] = createSignal<CatalogueSpell[]>();
  const [spells, setSpells] = createSignal<CharacterSpell[]>([]);
  const [shownClass, setShownClass] = createSignal<string | null>(null);
  const [book, setBook] = createSignal<SpellBook | null>(null);
  const [prepareMode, setPrepareMode] = createSignal(false);

  const archetypes = () =>
    isObject(props.character.archetype_spells) ? props.character.archetype_spells : {};
  const info = (): SpellInfo | undefined => {
    const key = shownClass();
    return spellInfoOf(key === null ? props.character.spells_info : archetypes()[key]);
  };
  const spent = () => numbersOf(props.character.spent_spell_slots);
  const archetypeSpent = () =>
    isObject(props.character.spent_archetype_spell_slots) ? props.character.spent_archetype_spell_slots : {};
  const shownSpent = () => {
    const key = shownClass();
    return key === null ? spent() : numbersOf(archetypeSpent()[key]);
  };
  const level = () => numberOf(props.character.level, 1);
  const cantrips = () => cantripLevel(level());
  const mainClass = () => textOf(props.character.main_class);
  const staticSpells = () =>
    objectsOf(props.character.formatted_static_spells).map((record) =>
      characterSpellOf(record, locale(), true),
    );
  const ofClass = () => spells().filter((spell) => spell.preparedBy === shownClass());

  const failed = (reply: Reply) => {
    renderAlerts(replyErrors(reply));
  };

  createEffect(
    on(characterId, async (id) => {
      setCatalogue(undefined);
      setSpells([]);
      setShownClass(null);
      setBook(null);
      setPrepareMode(false);
      const maxLevel = spellInfoOf(props.character.spells_info)?.maxRank ?? fullCatalogueRank;
      const token = state.accessToken;
      const [known, listed] = await Promise.all([
        fetchCharacterSpells(token, id),
        fetchSpellCatalogue(token, maxLevel),
      ]);
      if (characterId() !== id) return;
      if (!isSuccessReply(known)) failed(known);
      else
        setSpells(
          sortedCharacterSpells(
            objectsOf(known.spells).map((record) => characterSpellOf(record, locale())),
            locale(),
          ),
        );
      if (!isSuccessReply(listed)) return failed(listed);
      setCatalogue(
        sortedCatalogue(
          objectsOf(listed.spells).map((record) => catalogueSpellOf(record, locale())),
          locale(),
        ),
      );
    }),
  );

  const replaced = (record: CharacterSpell) =>
    setSpells(
      sortedCharacterSpells([...spells().filter((entry) => entry.id !== record.id), record], locale()),
    );

  const change = async (record: CharacterSpell, fields: SpellChange, notice?: string) => {
    const reply = await changeSpell(state.accessToken, props.character.id, record.id, fields);
    if (!isSuccessReply(reply)) return failed(reply);
    if (isObject(reply.spell)) replaced(characterSpellOf(reply.spell, locale()));
    if (notice) renderNotice(notice);
  };

  const learn = async (spell: CatalogueSpell, rank: number) => {
    const kind = book();
    if (kind === null) return;
    const reply = await learnSpell(state.accessToken, props.character.id, {
      spell_id: spell.id,
      spell: { level: rank, kind, prepared_by: shownClass() },
    });
    if (!isSuccessReply(reply)) return failed(reply);
    if (isObject(reply.spell)) replaced(characterSpellOf(reply.spell, locale()));
    renderNotice(texts().learned);
  };

  const forget = async (record: CharacterSpell) => {
    const reply = await forgetSpell(state.accessToken, props.character.id, record.id);
    if (!isSuccessReply(reply)) return failed(reply);
    setSpells(spells().filter((entry) => entry.id !== record.id));
    renderNotice(texts().forgot);
  };

  /** Prepares `count` copies at the rank; only the spellbook's copies count against the slots. */
  const prepare = (record: CharacterSpell, rank: number, count: number) => {
    const shown = info();
    if (record.kind === 'default' && shown && !slotAvailable(shown, spells(), shownClass(), rank)) {
      renderAlert(texts().noSlots);
      return;
    }
    void change(record, { ready_to_use: true, level: rank, selected_count: count });
  };

  const sendSpent = async (fields: Record<string, unknown>) => {
    if (await update(fields, { onlyHead: true, alert: true })) props.onReplaceCharacter(fields);
  };

  const changeSlot = (rank: number, spend: boolean) => {
    const key = shownClass();
    const slots = changedSpent(shownSpent(), String(rank), spend);
    if (key === null) return sendSpent({ spent_spell_slots: slots });
    return sendSpent({ spent_archetype_spell_slots: { ...archetypeSpent(), [key]: slots } });
  };

  // One pool serves every class, like the spent points kept under the main class.
  const focusPool = () => spellInfoOf(props.character.spells_info)?.focusPoints ?? info()?.focusPoints ?? 0;
  const spentFocus = () => Math.min(spent().focus ?? 0, focusPool());
  const changeFocus = (spend: boolean) => {
    if (spend && spentFocus() >= focusPool()) return;
    const focus = spend ? spentFocus() + 1 : Math.max(0, spentFocus() - 1);
    return sendSpent({ spent_spell_slots: { ...spent(), focus } });
  };

  const rollAttack = (bonus: number) =>
    props.dice.openD20Test('/check attack spell', texts().spellAttack, bonus);

  const className = (key: string) => referenceName(pathfinder2Reference.classes, key, locale()) ?? key;
  const classChoices = () => [null, ...Object.keys(archetypes())];

  const topRank = () =>
    Math.max(
      info()?.maxRank ?? 0,
      ...(shownClass() === null ? staticSpells().map((spell) => spell.spell.rank) : []),
    );
  const ranks = () => Array.from({ length: Math.max(0, topRank()) + 1 }, (_, rank) => rank);

  const bookButtons = (): Array<[SpellBook, string]> => {
    const shown = info();
    if (!shown) return [['innate', texts().innate]];
    return [
      ['focus', texts().focus],
      ...(shown.onlyFocus
        ? []
        : ([
            ['default', texts().spellbook],
            ['additional', texts().additional],
          ] as Array<[SpellBook, string]>)),
      ['innate', texts().innate],
    ];
  };

  const usageMarks = (record: CharacterSpell, rank: number) => {
    const used = () => usage(record, rank);
    const send = (spend: boolean) => {
      const fields = usageChange(record, rank, spend);
      if (fields) void change(record, fields);
    };
    return (
      <SlotMarks
        total={used().selected}
        spent={used().used}
        label={`${texts().use} ${record.spell.title}`}
        onSpend={() => send(true)}
        onFree={() => send(false)}
      />
    );
  };

  const viewCards = (rank: number) => {
    const prepared = () =>
      ofClass().filter(
        (record) =>
          (record.kind === 'default' || record.kind === 'additional') &&
          (record.value[String(rank)]?.selected ?? 0) > 0,
      );
    const innate = () => [
      ...ofClass().filter((record) => record.kind === 'innate' && record.spell.rank === rank),
      ...(shownClass() === null ? staticSpells().filter((record) => record.spell.rank === rank) : []),
    ];
    const signatures = () => props.character.can_have_signature_spells === true && rank > 0;
    return (
      <>
        <Show when={info()}>
          {(shown) => (
            <Show
              when={prepared().length > 0}
              fallback={<p class="dnd-small">{shown().prepare ? texts().noPrepared : texts().noLearned}</p>}
            >
              <For each={prepared()}>
                {(record) => (
                  <SpellCard
                    spell={record.spell}
                    texts={texts()}
                    shownRank={rank}
                    cantripLevel={cantrips()}
                    kind={record.kind}
                    signature={
                      signatures()
                        ? {
                            filled: record.signature,
                            onToggle: () => void change(record, { signature: !record.signature }),
                          }
                        : undefined
                    }
                    controls={shown().prepare && rank > 0 ? usageMarks(record, rank) : undefined}
                  />
                )}
              </For>
            </Show>
          )}
        </Show>
        <For each={innate()}>
          {(record) => {
            const attack = () =>
              record.attack ?? innateAttack(level(), numbersOf(props.character.modified_abilities).cha ?? 0);
            const dc = () => record.dc ?? innateDc(attack());
            return (
              <SpellCard
                spell={record.spell}
                texts={texts()}
                shownRank={rank}
                cantripLevel={cantrips()}
                kind="innate"
                innate={{
                  attack: attack(),
                  dc: dc(),
                  limit: record.limit,
                  onAttack: () => rollAttack(attack()),
                }}
              />
            );
          }}
        </For>
      </>
    );
  };

  const prepareControls = (record: CharacterSpell, rank: number, shown: SpellInfo): JSX.Element => {
    if (rank === 0) {
      return (
        <Toggle
          aria-label={`${texts().prepare} ${record.spell.title}`}
          checked={record.ready}
          onToggle={() =>
            record.ready
              ? void change(record, { ready_to_use: false, selected_count: 0, used_count: 0, level: 0 })
              : prepare(record, 0, 1)
          }
        />
      );
    }
    return (
      <div class="pf2-prepare">
        <span class="dnd-small">
          {record.kind === 'additional' ? texts().additionalKind : texts().defaultKind}
        </span>
        <For each={slotRanks(shown.slots).filter((key) => key >= rank)}>
          {(key) => {
            const count = () => record.value[String(key)]?.selected ?? 0;
            return (
              <div class="pf2-prepare-line" data-rank={key}>
                {`${key} - `}
                <button
                  type="button"
                  class="dnd-step"
                  aria-label={`${texts().prepareLess} ${record.spell.title} ${texts().atRank} ${key}`}
                  disabled={count() <= 0}
                  onClick={() => {
                    const fields = unprepareChange(record, key);
                    if (fields) void change(record, fields);
                  }}
                >
                  −
                </button>
                <span class="dnd-step-value">{count()}</span>
                <button
                  type="button"
                  class="dnd-step"
                  aria-label={`${texts().prepareMore} ${record.spell.title} ${texts().atRank} ${key}`}
                  onClick={() => prepare(record, key, count() + 1)}
                >
                  +
                </button>
              </div>
            );
          }}
        </For>
      </div>
    );
  };

  const prepareCards = (rank: number, shown: SpellInfo) => (
    <For
      each={ofClass().filter(
        (record) => (record.kind === 'default' || record.kind === 'additional') && record.spell.rank === rank,
      )}
    >
      {(record) => (
        <SpellCard
          spell={record.spell}
          texts={texts()}
          cantripLevel={cantrips()}
          kind={record.kind}
          prepareMode
          controls={prepareControls(record, rank, shown)}
        />
      )}
    </For>
  );

  const rankSection = (rank: number) => (
    <section class="dnd-spell-level" data-level={rank}>
      <div class="dnd-row">
        <h3 class="dnd-block-title">{rank === 0 ? texts().cantrips : `${rank} ${texts().level}`}</h3>
        <Show when={info()}>
          {(shown) => (
            <Show
              when={prepareMode()}
              fallback={
                <Show when={!shown().prepare && rank > 0}>
                  <SlotMarks
                    total={slotCount(shown(), rank)}
                    spent={shownSpent()[String(rank)] ?? 0}
                    label={`${texts().slot} ${rank}`}
                    onSpend={() => changeSlot(rank, true)}
                    onFree={() => changeSlot(rank, false)}
                  />
                </Show>
              }
            >
              <span class="dnd-small">{`${texts().prepareSlots} ${slotCount(shown(), rank)}`}</span>
            </Show>
          )}
        </Show>
      </div>
      <Show when={prepareMode() ? info() : undefined} fallback={viewCards(rank)}>
        {(shown) => prepareCards(rank, shown())}
      </Show>
    </section>
  );

  const header = () => (
    <Show when={info() && !info()?.onlyFocus ? info() : undefined}>
      {(shown) => (
        <StatBlock
          items={[
            {
              title: texts().spellAttack,
              value: (
                <DieButton
                  value={shown().attack}
                  label={texts().spellAttack}
                  onClick={() => rollAttack(shown().attack)}
                />
              ),
            },
            { title: texts().saveDc, value: shown().dc },
            { title: texts().cantripLevel, value: cantrips() },
          ]}
        />
      )}
    </Show>
  );

  const mainView = () => (
    <>
      {header()}
      <div class="dnd-row">
        <For each={bookButtons()}>
          {([kind, label]) => (
            <Button variant="outlined" size="small" onClick={() => setBook(kind)}>
              {label}
            </Button>
          )}
        </For>
      </div>
      <Show when={info()?.prepare}>
        <Toggle
          label={texts().prepareMode}
          checked={prepareMode()}
          onToggle={() => setPrepareMode(!prepareMode())}
        />
      </Show>
      <Show when={!prepareMode() && info()}>
        <section class="dnd-spell-level" data-level="focus">
          <div class="dnd-row">
            <h3 class="dnd-block-title">{texts().focusSpells}</h3>
            <SlotMarks
              total={focusPool()}
              spent={spentFocus()}
              label={texts().focusPoint}
              onSpend={() => changeFocus(true)}
              onFree={() => changeFocus(false)}
            />
          </div>
          <For each={ofClass().filter((record) => record.kind === 'focus')}>
            {(record) => (
              <SpellCard spell={record.spell} texts={texts()} cantripLevel={cantrips()} kind="focus" />
            )}
          </For>
        </section>
      </Show>
      <For each={ranks()}>{(rank) => rankSection(rank)}</For>
    </>
  );

  return (
    <section class="dnd-block pf2-spells">
      <Show when={catalogue()}>
        {(listed) => (
          <>
            <Show when={Object.keys(archetypes()).length > 0}>
              <div class="dnd-row">
                <span class="dnd-small">{texts().spellClass}</span>
                <span class="dnd-class-icons">
                  <For each={classChoices()}>
                    {(key) => (
                      <button
                        type="button"
                        class="dnd-class-icon"
                        classList={{ active: shownClass() === key }}
                        aria-pressed={shownClass() === key}
                        onClick={() => {
                          setShownClass(key);
                          setBook(null);
                          setPrepareMode(false);
                        }}
                      >
                        {className(key ?? mainClass())}
                      </button>
                    )}
                  </For>
                </span>
              </div>
            </Show>
            <Show when={book()} keyed fallback={mainView()}>
              {(open) => (
                <BookView
                  book={open}
                  texts={texts()}
                  locale={locale()}
                  info={info()}
                  characterTradition={textOf(props.character.spell_list) || null}
                  focusClass={shownClass() ?? mainClass()}
                  catalogue={listed()}
                  learned={ofClass().filter((record) => record.kind === open)}
                  cantripLevel={cantrips()}
                  onBack={() => setBook(null)}
                  onLearn={(spell, rank) => void learn(spell, rank)}
                  onForget={(record) => void forget(record)}
                  onRankChoice={(record, rank, chosen) =>
                    void change(
                      record,
                      { level: rank, selected_count: chosen ? 1 : 0 },
                      chosen ? texts().learned : texts().forgot,
                    )
                  }
                />
              )}
            </Show>
          </>
        )}
      </Show>
    </section>
  );
}
