import { createEffect, createSignal, For, on, Show } from 'solid-js';
import { createStore } from 'solid-js/store';
import { isSuccessReply, replyErrors } from '../../../core/api';
import { useSession } from '../../../core/session';
import { readSetting, writeSetting } from '../../../core/settings';
import type { DiceOperations } from '../../../dice/roller';
import { useLocalization } from '../../../i18n/Localization';
import { createCharacterId } from '../../../sheet/characterId';
import { DieButton } from '../../../sheet/controls/DieButton';
import { SlotMarks } from '../../../sheet/controls/SlotMarks';
import { isObject, numberOf, numbersOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { Button } from '../../../ui/Button';
import { createModal } from '../../../ui/Modal';
import { useNotices } from '../../../ui/Notices';
import { Select } from '../../../ui/Select';
import { StatBlock } from '../../../ui/StatBlock';
import { TextArea } from '../../../ui/TextArea';
import { Toggle } from '../../../ui/Toggle';
import { referenceName } from '../../reference';
import { dnd5Reference, dnd2024Reference } from '../reference';
import {
  changeSpell,
  fetchCharacterSpells,
  fetchSpellCatalogue,
  fetchSpellDescription,
  forgetSpell,
  learnSpell,
} from './api';
import { scaledDescription } from './attributes';
import { CatalogueRow } from './CatalogueRow';
import { levelHeading, type SpellsContext } from './context';
import { Dnd5SpellRow } from './Dnd5SpellRow';
import { Dnd2024SpellEntry } from './Dnd2024SpellEntry';
import {
  type ActiveClass,
  type CatalogueSpell,
  catalogueMaxLevel,
  catalogueOf,
  changedSlots,
  classChoices,
  type Edition,
  joinedCatalogue,
  type KnownSpell,
  knownSpellOf,
  knownSpellsOf,
  learnedIds,
  preparingAllowed,
  type SpellId,
  sameSpellId,
  shownCatalogue,
  shownKnownSpells,
} from './model';
import { useSpellTexts } from './texts';

const activeClassKey = (id: string | number) => `activeSpellClass-${id}-v2` as const;

/** The spells tab of both editions: known spells by level with their slots, and learning mode. */
export function SpellsTab(props: BlockProps<DiceOperations>) {
  const characterId = createCharacterId(props);
  const texts = useSpellTexts();
  const { locale, t } = useLocalization();
  const { state } = useSession();
  const { renderAlerts } = useNotices();
  const update = useCharacterUpdate(() => props.character);
  const edition = (): Edition => (props.character.provider === 'dnd2024' ? 'dnd2024' : 'dnd5');

  const [spells, setSpells] = createSignal<KnownSpell[]>([]);
  const [catalogue, setCatalogue] = createSignal<CatalogueSpell[]>();
  const [learning, setLearning] = createSignal(false);
  const [onlyAvailable, setOnlyAvailable] = createSignal(true);
  const [onlyPrepared, setOnlyPrepared] = createSignal(true);
  const [customAbility, setCustomAbility] = createSignal<string | null>(null);
  const [active, setActive] = createSignal<ActiveClass>(null);
  const [descriptions, setDescriptions] = createStore<Record<string, string>>({});
  const [expanded, setExpanded] = createStore<Record<string, boolean>>({});
  const [noteFor, setNoteFor] = createSignal<KnownSpell>();
  const [note, setNote] = createSignal('');
  const noteDialog = createModal();

  const spellClasses = () => (isObject(props.character.spell_classes) ? props.character.spell_classes : {});
  const slots = () => numbersOf(props.character.spells_slots);
  const spentSlots = () => numbersOf(props.character.spent_spell_slots);
  const granted = () => knownSpellsOf(props.character.formatted_static_spells, edition(), true);
  const grantedSlugs = () =>
    isObject(props.character.static_spells) ? Object.keys(props.character.static_spells) : [];
  const availableLevel = () => numberOf(props.character.available_spell_level);
  const pact = () => (isObject(props.character.pact_slots) ? numbersOf(props.character.pact_slots) : {});
  const arcanum = () => numbersOf(props.character.mystic_arcanum);
  const spentArcanum = () => numbersOf(props.character.spent_mystic_arcanum);

  // Every fetch of one character: replies for a character the sheet has left are dropped.
  createEffect(
    on(characterId, async (id) => {
      setLearning(false);
      setCatalogue(undefined);
      setSpells([]);
      const provider = edition();
      const firstClass = Object.keys(spellClasses())[0] ?? 'static';
      if (provider === 'dnd2024') {
        const stored = await readSetting(activeClassKey(id));
        if (characterId() !== id) return;
        setActive(stored === null ? firstClass : stored === 'undefined' ? null : stored);
      } else setActive(firstClass);

      const maxLevel = catalogueMaxLevel(slots(), availableLevel());
      const token = state.accessToken;
      const [known, ...catalogues] = await Promise.all([
        fetchCharacterSpells(token, provider, id),
        fetchSpellCatalogue(token, provider, maxLevel),
        ...(provider === 'dnd2024' ? [fetchSpellCatalogue(token, provider, maxLevel, true)] : []),
      ]);
      if (characterId() !== id) return;
      if (known && isSuccessReply(known)) setSpells(knownSpellsOf(known.spells, provider));
      const lists = catalogues.filter(isSuccessReply).map((reply) => catalogueOf(reply.spells, provider));
      if (lists.length > 0) setCatalogue(provider === 'dnd2024' ? joinedCatalogue(lists) : (lists[0] ?? []));
    }),
  );

  const chooseClass = (key: ActiveClass) => {
    setActive(key);
    if (edition() === 'dnd2024') void writeSetting(activeClassKey(props.character.id), key ?? 'undefined');
  };

  const failed = (reply: Parameters<typeof replyErrors>[0]) => {
    renderAlerts(replyErrors(reply));
  };

  const classTable = () => (edition() === 'dnd2024' ? dnd2024Reference.classes : dnd5Reference.classes);
  const className = (key: string) => referenceName(classTable(), key, locale()) ?? key;
  const learned = () => learnedIds({ spells: spells(), granted: granted() });
  const isGrantedSpell = (spell: KnownSpell) => spell.granted;
  const activeRecord = () => {
    const key = active();
    const record = key === null ? undefined : spellClasses()[key];
    return isObject(record) ? record : undefined;
  };

  const toggleDescription = async (id: SpellId, damageUp: boolean) => {
    const key = String(id);
    setExpanded(key, !expanded[key]);
    if (edition() !== 'dnd2024' || descriptions[key] !== undefined) return;
    const reply = await fetchSpellDescription(state.accessToken, edition(), id);
    if (isSuccessReply(reply) && typeof reply.description === 'string') {
      setDescriptions(
        key,
        scaledDescription(reply.description, numberOf(props.character.level, 1), damageUp),
      );
    }
  };

  const ctx = (): SpellsContext => ({
    edition: edition(),
    texts: texts(),
    locale: locale(),
    characterLevel: numberOf(props.character.level, 1),
    active: active(),
    onlyPrepared: onlyPrepared(),
    preparing: preparingAllowed(edition(), active()),
    classAttack:
      typeof activeRecord()?.attack_bonus === 'number' ? (activeRecord()?.attack_bonus as number) : undefined,
    classSaveDc:
      typeof activeRecord()?.save_dc === 'number' ? (activeRecord()?.save_dc as number) : undefined,
    proficiencyBonus: numberOf(props.character.proficiency_bonus),
    modifiers: numbersOf(props.character.modifiers),
    dice: props.dice,
    className,
    isGranted: isGrantedSpell,
    isLearned: (id) => learned().some((entry) => sameSpellId(entry, id)),
    knownFor: (id) => [...spells(), ...granted()].find((spell) => sameSpellId(spell.catalogueId, id)),
    description: (id) => descriptions[String(id)],
    expanded: (id) => expanded[String(id)] === true,
    toggleDescription: (id, damageUp) => void toggleDescription(id, damageUp),
    prepare: async (spell, ready) => {
      const reply = await changeSpell(state.accessToken, edition(), props.character.id, spell.id, {
        ready_to_use: ready,
      });
      if (!isSuccessReply(reply)) return failed(reply);
      setSpells(spells().map((entry) => (entry.id === spell.id ? { ...entry, ready } : entry)));
    },
    openNote: (spell) => {
      setNoteFor(spell);
      setNote(spell.notes);
      noteDialog.openModal();
    },
    learn: async (spell) => {
      const reply = await learnSpell(state.accessToken, edition(), props.character.id, {
        spell_id: spell.id,
        target_spell_class: active(),
        spell_ability: customAbility(),
      });
      if (!isSuccessReply(reply)) return failed(reply);
      if (isObject(reply.spell)) setSpells([...spells(), knownSpellOf(reply.spell, edition(), false)]);
    },
    forget: async (spell) => {
      const reply = await forgetSpell(state.accessToken, edition(), props.character.id, spell.id);
      if (!isSuccessReply(reply)) return failed(reply);
      setSpells(spells().filter((entry) => !sameSpellId(entry.catalogueId, spell.id)));
    },
  });

  const saveNote = async () => {
    const spell = noteFor();
    if (!spell) return;
    const notes = note();
    const reply = await changeSpell(state.accessToken, edition(), props.character.id, spell.id, { notes });
    if (!isSuccessReply(reply)) return failed(reply);
    setSpells(spells().map((entry) => (entry.id === spell.id ? { ...entry, notes } : entry)));
    noteDialog.closeModal();
  };

  const changeSlot = async (level: number, spend: boolean) => {
    const fields = { spent_spell_slots: changedSlots(spentSlots(), level, spend) };
    if (await update(fields, { onlyHead: true, alert: true })) props.onReplaceCharacter(fields);
  };
  // Pact slots and Mystic Arcanum have members of their own: other rests bring them back.
  const changePactSlot = async (spend: boolean) => {
    const fields = { spent_pact_slots: numberOf(props.character.spent_pact_slots) + (spend ? 1 : -1) };
    if (await update(fields, { onlyHead: true, alert: true })) props.onReplaceCharacter(fields);
  };
  const changeArcanum = async (level: number, spend: boolean) => {
    const fields = { spent_mystic_arcanum: changedSlots(spentArcanum(), level, spend) };
    if (await update(fields, { onlyHead: true, alert: true })) props.onReplaceCharacter(fields);
  };

  const choices = () => classChoices(Object.keys(spellClasses()), granted().length > 0, learning());
  const levels = () => Array.from({ length: Math.max(0, availableLevel()) + 1 }, (_, level) => level);
  const known = () =>
    shownKnownSpells({
      spells: spells(),
      granted: granted(),
      grantedSlugs: grantedSlugs(),
      active: active(),
      onlyPrepared: onlyPrepared(),
    });
  const classActive = () => active() !== null && active() !== 'static';

  const classIcons = (clearable: boolean) => (
    <Show when={choices().length >= 2}>
      <span class="dnd-row">
        <span class="dnd-small">{texts().filterByClass}</span>
        <span class="dnd-class-icons">
          <For each={choices()}>
            {(key) => (
              <button
                type="button"
                class="dnd-class-icon"
                classList={{ active: active() === key }}
                aria-pressed={active() === key}
                aria-label={key === 'static' ? texts().static : className(key)}
                onClick={() => chooseClass(clearable && active() === key ? null : key)}
              >
                {(key === 'static' ? texts().static : className(key)).slice(0, 3)}
              </button>
            )}
          </For>
        </span>
      </span>
    </Show>
  );

  const header = () => (
    <Show when={activeRecord()?.save_dc !== undefined ? activeRecord() : undefined}>
      {(record) => (
        <>
          <StatBlock
            items={[
              {
                title: texts().spellAttack,
                value: (
                  <DieButton
                    value={numberOf(record().attack_bonus)}
                    label={texts().spellAttack}
                    onClick={() =>
                      props.dice.openD20Test(
                        '/check attack spell',
                        texts().spellAttack,
                        numberOf(record().attack_bonus),
                      )
                    }
                  />
                ),
              },
              { title: texts().saveDc, value: numberOf(record().save_dc) },
            ]}
          />
          <StatBlock
            items={[
              { title: texts().cantrips, value: numberOf(record().cantrips_amount) },
              ...(edition() === 'dnd5'
                ? [
                    {
                      title: texts().known,
                      value:
                        typeof record().spells_amount === 'number' ? (record().spells_amount as number) : '-',
                      footer: `${numberOf(record().max_spell_level)} ${texts().level}`,
                    },
                  ]
                : []),
              { title: texts().prepared, value: numberOf(record().prepared_spells_amount) },
            ]}
          />
        </>
      )}
    </Show>
  );

  const levelSection = (level: number) => {
    const ofLevel = () => known().filter((spell) => spell.level === level);
    return (
      <section class="dnd-spell-level" data-level={level}>
        <div class="dnd-row">
          <h3 class="dnd-block-title">{levelHeading(level, texts())}</h3>
          <Show when={level > 0}>
            <SlotMarks
              total={slots()[String(level)] ?? 0}
              spent={spentSlots()[String(level)] ?? 0}
              label={`${texts().slot} ${level}`}
              onSpend={() => changeSlot(level, true)}
              onFree={() => changeSlot(level, false)}
            />
          </Show>
          <Show when={level > 0 && pact().level === level}>
            <span class="dnd-small">{texts().pactSlot}</span>
            <SlotMarks
              total={pact().count ?? 0}
              spent={numberOf(props.character.spent_pact_slots)}
              label={`${texts().pactSlot} ${level}`}
              onSpend={() => changePactSlot(true)}
              onFree={() => changePactSlot(false)}
            />
          </Show>
          <Show when={(arcanum()[String(level)] ?? 0) > 0}>
            <span class="dnd-small">{texts().arcanum}</span>
            <SlotMarks
              total={arcanum()[String(level)] ?? 0}
              spent={spentArcanum()[String(level)] ?? 0}
              label={`${texts().arcanum} ${level}`}
              onSpend={() => changeArcanum(level, true)}
              onFree={() => changeArcanum(level, false)}
            />
          </Show>
        </div>
        <Show
          when={edition() === 'dnd5'}
          fallback={
            <Show when={ofLevel().length > 0} fallback={<p class="dnd-small">{texts().noPrepared}</p>}>
              <For each={ofLevel()}>{(spell) => <Dnd2024SpellEntry spell={spell} ctx={ctx()} />}</For>
            </Show>
          }
        >
          <table class="dnd-table">
            <tbody>
              <For each={ofLevel()}>{(spell) => <Dnd5SpellRow spell={spell} ctx={ctx()} />}</For>
            </tbody>
          </table>
        </Show>
      </section>
    );
  };

  const catalogueSection = (level: number) => {
    const ofLevel = () =>
      shownCatalogue(catalogue() ?? [], availableLevel(), active(), onlyAvailable()).filter(
        (spell) => spell.level === level,
      );
    return (
      <section class="dnd-spell-level" data-level={level}>
        <h3 class="dnd-block-title">{levelHeading(level, texts())}</h3>
        <For each={ofLevel()}>
          {(spell) => <CatalogueRow spell={spell} ctx={ctx()} onlyAvailable={onlyAvailable()} />}
        </For>
      </section>
    );
  };

  return (
    <section class="dnd-block dnd-spells">
      <Show
        when={learning()}
        fallback={
          <Show when={catalogue()}>
            {header()}
            <div class="dnd-row">
              <Show when={classActive()}>
                <Toggle
                  label={texts().onlyPrepared}
                  checked={onlyPrepared()}
                  onToggle={() => setOnlyPrepared(!onlyPrepared())}
                />
              </Show>
              {classIcons(true)}
            </div>
            <Show when={classActive()}>
              <Button variant="outlined" size="small" onClick={() => setLearning(true)}>
                {texts().learning}
              </Button>
            </Show>
            <For each={levels()}>{(level) => levelSection(level)}</For>
          </Show>
        }
      >
        <div class="dnd-row">
          <Toggle
            label={texts().onlyAvailable}
            checked={onlyAvailable()}
            onToggle={() => setOnlyAvailable(!onlyAvailable())}
          />
          {classIcons(false)}
        </div>
        <Select
          label={texts().customAbility}
          items={{
            default: texts().defaultAbility,
            int: referenceName(dnd2024Reference.abilities, 'int', locale()) ?? 'int',
            wis: referenceName(dnd2024Reference.abilities, 'wis', locale()) ?? 'wis',
            cha: referenceName(dnd2024Reference.abilities, 'cha', locale()) ?? 'cha',
          }}
          selectedValue={customAbility() ?? 'default'}
          onSelect={(key) => setCustomAbility(key === null || key === 'default' ? null : key)}
        />
        <Button variant="outlined" size="small" onClick={() => setLearning(false)}>
          {texts().back}
        </Button>
        <For each={levels()}>{(level) => catalogueSection(level)}</For>
      </Show>
      <noteDialog.Modal label={texts().spellNote}>
        <h3 class="dnd-block-title">{noteFor()?.name}</h3>
        <TextArea label={texts().spellNote} rows={2} value={note()} onChange={setNote} />
        <Button busy onClick={saveNote}>
          {t('save')}
        </Button>
      </noteDialog.Modal>
    </section>
  );
}
