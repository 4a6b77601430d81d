import { createSignal, For, Show } from 'solid-js';
import type { LocalizedText } from '../../../i18n/localized';
import { localized } from '../../../i18n/localized';
import { flipped } from '../../../sheet/record';
import { Button } from '../../../ui/Button';
import { Select } from '../../../ui/Select';
import { StatBlock } from '../../../ui/StatBlock';
import { TextInput } from '../../../ui/TextInput';
import { Toggle } from '../../../ui/Toggle';
import { pathfinder2Reference } from '../reference';
import {
  bookSpells,
  type CatalogueSpell,
  type CharacterSpell,
  type SpellBook,
  type SpellInfo,
  slotRanks,
} from './model';
import { SpellCard } from './SpellCard';
import type { SpellTexts } from './texts';

export interface BookViewProps {
  book: SpellBook;
  texts: SpellTexts;
  locale: string;
  info: SpellInfo | undefined;
  /** The character's own tradition, when the class record names none. */
  characterTradition: string | null;
  /** Whose focus spells the focus book lists. */
  focusClass: string;
  catalogue: readonly CatalogueSpell[];
  /** Character spells of this book and the shown class. */
  learned: readonly CharacterSpell[];
  cantripLevel: number;
  onBack: () => void;
  onLearn: (spell: CatalogueSpell, rank: number) => void;
  onForget: (record: CharacterSpell) => void;
  onRankChoice: (record: CharacterSpell, rank: number, chosen: boolean) => void;
}

const rankChoices = Array.from({ length: 11 }, (_, rank) => rank);

/** One book: learning its spells from the catalogue, through filters that apply even when hidden. */
export function BookView(props: BookViewProps) {
  const t = () => props.texts;
  // The filters start from the record's values each time a book opens, so they are read once.
  const initialTradition = props.info?.spellList ?? props.characterTradition;
  const [showFilters, setShowFilters] = createSignal(false);
  const [traditions, setTraditions] = createSignal<string[]>(initialTradition ? [initialTradition] : []);
  const [ranks, setRanks] = createSignal<number[]>(
    props.info ? rankChoices.filter((rank) => rank <= (props.info?.maxRank ?? 0)) : [0],
  );
  const [search, setSearch] = createSignal('');

  const listed = () =>
    bookSpells(props.catalogue, props.book, props.focusClass, {
      traditions: traditions(),
      ranks: ranks(),
      search: search(),
    });
  const recordOf = (spell: CatalogueSpell) => props.learned.find((record) => record.spell.id === spell.id);
  const amount = (cantrips: boolean) =>
    props.learned.filter((record) => (record.spell.rank === 0) === cantrips).length;

  const traditionItems = () =>
    Object.fromEntries(
      Object.entries(pathfinder2Reference.spellLists).map(([key, entry]) => [
        key,
        localized(entry.name as LocalizedText, props.locale),
      ]),
    );
  const rankItems = () =>
    Object.fromEntries(rankChoices.map((rank) => [String(rank), rank === 0 ? t().cantrips : String(rank)]));

  // A spontaneous caster learns a spell into the repertoire at chosen ranks, never below its own.
  const byRank = (spell: CatalogueSpell) =>
    props.info !== undefined &&
    !props.info.prepare &&
    spell.rank > 0 &&
    (props.book === 'default' || props.book === 'additional');

  const single = (spell: CatalogueSpell) => {
    const record = () => recordOf(spell);
    return (
      <Toggle
        aria-label={`${record() ? t().forget : t().learn} ${spell.title}`}
        checked={record() !== undefined}
        onToggle={() => {
          const known = record();
          if (known) props.onForget(known);
          else props.onLearn(spell, spell.rank);
        }}
      />
    );
  };

  const perRank = (spell: CatalogueSpell) => (
    <span class="dnd-row">
      <For each={slotRanks(props.info?.slots ?? {}).filter((rank) => rank >= spell.rank)}>
        {(rank) => {
          const record = () => recordOf(spell);
          const chosen = () => (record()?.value[String(rank)]?.selected ?? 0) > 0;
          return (
            <span class="pf2-prepare-line">
              {`${rank} - `}
              <Toggle
                aria-label={`${chosen() ? t().forget : t().learn} ${spell.title} ${t().atRank} ${rank}`}
                checked={chosen()}
                onToggle={() => {
                  const known = record();
                  if (known === undefined) props.onLearn(spell, rank);
                  else props.onRankChoice(known, rank, !chosen());
                }}
              />
            </span>
          );
        }}
      </For>
    </span>
  );

  return (
    <div class="pf2-book" data-book={props.book}>
      <Show when={props.book === 'default' && props.info?.learn ? props.info : undefined}>
        {(info) => (
          <StatBlock
            items={[
              { title: t().cantripsAmount, value: `${amount(true)}/${info().cantripsAmount}` },
              { title: t().spellsAmount, value: `${amount(false)}/${info().spellsAmount}` },
            ]}
          />
        )}
      </Show>
      <Button variant="outlined" size="small" onClick={() => props.onBack()}>
        {t().back}
      </Button>
      <Show when={props.book !== 'focus'}>
        <Toggle
          label={t().showFilters}
          checked={showFilters()}
          onToggle={() => setShowFilters(!showFilters())}
        />
        <Show when={showFilters()}>
          <Select
            label={t().tradition}
            multi
            items={traditionItems()}
            selectedValues={traditions()}
            onSelect={(key) => key !== null && setTraditions(flipped(traditions(), key))}
          />
          <Select
            label={t().levels}
            multi
            showAll
            items={rankItems()}
            selectedValues={ranks().map(String)}
            onSelect={(key) =>
              key !== null &&
              setRanks(
                flipped(ranks().map(String), key)
                  .map(Number)
                  .sort((a, b) => a - b),
              )
            }
          />
          <TextInput
            label={t().search}
            placeholder={t().searchPlaceholder}
            value={search()}
            onInput={setSearch}
          />
        </Show>
      </Show>
      <div class="pf2-book-list">
        <For each={listed()}>
          {(spell) => (
            <SpellCard
              spell={spell}
              texts={t()}
              cantripLevel={props.cantripLevel}
              showRank
              controls={byRank(spell) ? perRank(spell) : single(spell)}
            />
          )}
        </For>
      </div>
    </div>
  );
}
