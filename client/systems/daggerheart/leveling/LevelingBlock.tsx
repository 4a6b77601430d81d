import { createMemo, createResource, createSignal, For, Show } from 'solid-js';
import { fetchHomebrews } from '../../../characters/api';
import { isSuccessReply } from '../../../core/api';
import { useSession } from '../../../core/session';
import type { DiceOperations } from '../../../dice/roller';
import { useLocalization } from '../../../i18n/Localization';
import { systemLocale } from '../../../i18n/locales';
import { localized, localizedNames } from '../../../i18n/localized';
import { idKey, onKeyChange } from '../../../sheet/keyChange';
import { isObject, numberOf, numbersOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { replyCharacter, useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { Button } from '../../../ui/Button';
import { useNotices } from '../../../ui/Notices';
import { Select } from '../../../ui/Select';
import { extendSubclasses, extendTable, readHomebrew } from '../../homebrew';
import { daggerheartReference } from '../reference';
import {
  availableSlots,
  basicOptions,
  boxCount,
  type Leveling,
  type LevelingOption,
  lateOptions,
  levelUpRefused,
  mayPress,
  optionValue,
  pressBox,
  readLeveling,
  realisedUpgrades,
  saveFields,
  toggleTrait,
  usedSlots,
} from './model';
import { useLevelingTexts } from './texts';
import '../../../sheet/systemBlocks.css';
import './leveling.css';

const tierOf = (level: number) => (level < 2 ? 1 : level < 5 ? 2 : level < 8 ? 3 : 4);

function textsOf(value: unknown): Record<string, string> {
  if (!isObject(value)) return {};
  const result: Record<string, string> = {};
  for (const [key, entry] of Object.entries(value)) if (typeof entry === 'string') result[key] = entry;
  return result;
}

/** Level, the advancement boxes of the character's tier, and the class choices they open. */
export function LevelingBlock(props: BlockProps<DiceOperations>) {
  const texts = useLevelingTexts();
  const { t, locale } = useLocalization();
  const { state } = useSession();
  const { renderAlerts, renderNotice } = useNotices();
  const update = useCharacterUpdate(() => props.character);
  const names = () => systemLocale(locale(), state.providerLocales, 'daggerheart');

  // Unedited, the boxes follow the record; the first press starts a working copy that only a
  // successful save (or another character) gives up.
  const [edited, setEdited] = createSignal<Leveling | undefined>();
  const [newClass, setNewClass] = createSignal<string | undefined>();
  const [newSubclass, setNewSubclass] = createSignal<string | undefined>();
  const [newDomain, setNewDomain] = createSignal<string | undefined>();
  const [upgradeClass, setUpgradeClass] = createSignal<string | undefined>();

  const forgetChoices = () => {
    setNewClass(undefined);
    setNewSubclass(undefined);
    setNewDomain(undefined);
    setUpgradeClass(undefined);
  };
  onKeyChange(
    idKey(() => props.character),
    () => {
      setEdited(undefined);
      forgetChoices();
    },
  );

  const [homebrew] = createResource(async () => {
    const reply = await fetchHomebrews(state.accessToken);
    return isSuccessReply(reply) ? readHomebrew(reply).daggerheart : undefined;
  });
  // Empty until the homebrew has arrived, so that nothing is offered that it would rename.
  const classTable = createMemo(() => {
    const brew = homebrew.latest;
    return brew
      ? extendSubclasses(extendTable(daggerheartReference.classes, brew.classes), brew.subclasses)
      : {};
  });

  const level = () => Math.max(1, Math.trunc(numberOf(props.character.level, 1)));
  const tier = () => Math.trunc(numberOf(props.character.tier, tierOf(level())));
  const saved = createMemo(() => readLeveling(props.character.leveling));
  const current = () => edited() ?? saved();
  const classes = () => numbersOf(props.character.classes);
  const subclasses = () => textsOf(props.character.subclasses);
  const mastery = () => numbersOf(props.character.subclasses_mastery);
  const domains = () => textsOf(props.character.domains);
  const upgrades = () => realisedUpgrades(mastery());
  const remaining = () => {
    const leveling = current();
    return availableSlots(level()) - (leveling ? usedSlots(leveling) : 0);
  };

  const options = (): LevelingOption[] => {
    const leveling = current();
    if (!leveling) return [];
    const late = tier() > 2 ? lateOptions.filter((option) => boxCount(option, tier(), leveling) > 0) : [];
    return [...basicOptions, ...late];
  };
  const pressAllowed = (option: LevelingOption, box: number) => {
    const leveling = current();
    return (
      leveling !== undefined &&
      mayPress(leveling, option, box, tier(), {
        savedSubclass: saved()?.subclass ?? 0,
        upgrades: upgrades(),
        classCount: Object.keys(classes()).length,
      })
    );
  };
  const press = (option: LevelingOption, box: number) => {
    const leveling = current();
    if (!leveling || !pressAllowed(option, box)) return;
    setEdited(pressBox(leveling, option, box, tier()));
  };

  const traitChoice = () => (saved()?.traits[String(tier())] ?? 0) > 0;
  const chosenTraits = () => current()?.selected_traits[String(tier())] ?? [];
  const multiclassChoice = () => Object.keys(classes()).length <= (saved()?.multiclass ?? 0);
  const upgradeChoice = () => upgrades() < (saved()?.subclass ?? 0);

  const otherClasses = () => {
    const own = classes();
    const items: Record<string, string> = {};
    for (const [key, entry] of Object.entries(classTable())) {
      if (!Object.hasOwn(own, key)) items[key] = localized(entry.name, names());
    }
    return items;
  };
  const chosenClassEntry = () => {
    const key = newClass();
    const table = classTable();
    return key !== undefined && Object.hasOwn(table, key) ? table[key] : undefined;
  };
  const domainItems = () => {
    const items: Record<string, string> = {};
    for (const key of chosenClassEntry()?.domains ?? []) {
      const entry = Object.hasOwn(daggerheartReference.domains, key)
        ? daggerheartReference.domains[key]
        : undefined;
      items[key] = entry ? localized(entry.name, names()) : key;
    }
    return items;
  };
  const ownClassItems = () => {
    const items: Record<string, string> = {};
    const table = classTable();
    for (const key of Object.keys(classes())) {
      const entry = Object.hasOwn(table, key) ? table[key] : undefined;
      items[key] = entry ? localized(entry.name, locale()) : key;
    }
    return items;
  };
  const editedDomains = () => {
    const klass = newClass();
    const domain = newDomain();
    return klass && domain ? { ...domains(), [klass]: domain } : domains();
  };

  const levelUp = async () => {
    if (levelUpRefused(level(), current())) {
      renderAlerts([texts().markAllSlots]);
      return;
    }
    const record = replyCharacter(await update({ level: level() + 1 }, { alert: true }));
    if (record) props.onReplaceCharacter(record);
  };

  const save = async () => {
    const leveling = current();
    const before = saved();
    if (!leveling || !before) return;
    const fields = saveFields({
      edited: leveling,
      saved: before,
      classes: classes(),
      subclasses: subclasses(),
      mastery: mastery(),
      domains: editedDomains(),
      multiclass: { klass: newClass(), subclass: newSubclass() },
      upgrade: upgradeChoice() ? upgradeClass() : undefined,
    });
    // A refusal leaves the working copy and the choices as they are, so they can be corrected.
    const record = replyCharacter(await update(fields, { alert: true }));
    if (!record) return;
    props.onReplaceCharacter(record);
    setEdited(undefined);
    if (fields.classes) forgetChoices();
    if (fields.subclasses_mastery) setUpgradeClass(undefined);
    renderNotice(t('alerts.characterIsUpdated'));
  };

  return (
    <section class="system-block dh-leveling" aria-label={texts().levelUp}>
      <div class="system-header dh-level">
        <Button size="small" busy onClick={levelUp}>
          {texts().levelUp}
        </Button>
        <span class="dh-level-value">{`${texts().currentLevel} - ${level()}`}</span>
      </div>
      <p class="system-notice">{texts().levelUpWarning}</p>
      <Show when={current() !== undefined && level() > 1}>
        <p class="system-line dh-slots">{`${texts().availableSlots} - ${remaining()}`}</p>
        <ul class="dh-options">
          <For each={options()}>
            {(option) => {
              const count = () => {
                const leveling = current();
                return leveling ? boxCount(option, tier(), leveling) : 0;
              };
              const value = () => {
                const leveling = current();
                return leveling ? optionValue(leveling, option, tier()) : 0;
              };
              return (
                <li class="dh-option" data-option={option}>
                  <span class="dh-option-label">{texts()[option]}</span>
                  <span class="dh-boxes">
                    <For each={Array.from({ length: Math.max(0, count()) }, (_, index) => index + 1)}>
                      {(box) => (
                        <button
                          type="button"
                          class="dh-box"
                          classList={{ checked: value() >= box }}
                          aria-pressed={value() >= box}
                          aria-label={`${texts()[option]} ${box}`}
                          disabled={!pressAllowed(option, box)}
                          onClick={() => press(option, box)}
                        />
                      )}
                    </For>
                  </span>
                </li>
              );
            }}
          </For>
        </ul>
      </Show>
      <Show when={traitChoice()}>
        <Select
          label={texts().selectTraits}
          multi
          items={localizedNames(daggerheartReference.traits, names())}
          selectedValues={chosenTraits()}
          onSelect={(trait) => {
            const leveling = current();
            if (trait && leveling) setEdited(toggleTrait(leveling, tier(), trait));
          }}
        />
      </Show>
      <Show when={multiclassChoice()}>
        <div class="dh-choice">
          <Select
            label={texts().selectMulticlass}
            items={otherClasses()}
            selectedValue={newClass() ?? null}
            onSelect={(key) => {
              setNewClass(key ?? undefined);
              setNewSubclass(undefined);
              setNewDomain(undefined);
            }}
          />
          <Show when={chosenClassEntry()}>
            {(entry) => (
              <>
                <Select
                  label={texts().selectSubclass}
                  items={localizedNames(entry().subclasses, names())}
                  selectedValue={newSubclass() ?? null}
                  onSelect={(key) => setNewSubclass(key ?? undefined)}
                />
                <Select
                  label={texts().selectDomain}
                  items={domainItems()}
                  selectedValue={newDomain() ?? null}
                  onSelect={(key) => setNewDomain(key ?? undefined)}
                />
              </>
            )}
          </Show>
          <p class="system-notice">{texts().multiclassWarning}</p>
        </div>
      </Show>
      <Show when={upgradeChoice()}>
        <div class="dh-choice">
          <Select
            label={texts().selectUpgrade}
            items={ownClassItems()}
            selectedValue={upgradeClass() ?? null}
            onSelect={(key) => setUpgradeClass(key ?? undefined)}
          />
          <p class="system-notice">{texts().upgradeWarning}</p>
        </div>
      </Show>
      <Button busy onClick={save}>
        {texts().save}
      </Button>
    </section>
  );
}
