import { createEffect, createResource, createSignal, For, on, Show } from 'solid-js';
import { createStore, reconcile } from 'solid-js/store';
import { fetchHomebrews } from '../../../characters/api';
import { isSuccessReply } from '../../../core/api';
import { useSession } from '../../../core/session';
import { useLocalization } from '../../../i18n/Localization';
import { localized, localizedNames } from '../../../i18n/localized';
import { createCharacterId } from '../../../sheet/characterId';
import { Stepper } from '../../../sheet/controls/Stepper';
import { isDnd2024, isObject, numbersOf, textOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { Button } from '../../../ui/Button';
import { useNotices } from '../../../ui/Notices';
import { Select } from '../../../ui/Select';
import { Toggle } from '../../../ui/Toggle';
import { extendSubclasses, readHomebrew } from '../../homebrew';
import type { ReferenceTable } from '../../reference';
import { type DndClass, dnd5Reference, dnd2024Reference } from '../reference';
import { fetchTalents } from './api';
import { Feats } from './Feats';
import { talentsOf } from './feats';
import { lacksSubclass } from './subclasses';
import { useLevelingTexts } from './texts';

const subclassesOf = (value: unknown): Record<string, string | null> => {
  if (!isObject(value)) return {};
  return Object.fromEntries(
    Object.entries(value).map(([key, entry]) => [key, typeof entry === 'string' ? entry : null]),
  );
};

/** Levels of the main class and of further classes, subclasses, and the D&D 2024 feats. */
export function ClassLevels(props: BlockProps) {
  const characterId = createCharacterId(props);
  const texts = useLevelingTexts();
  const { t, locale } = useLocalization();
  const { state } = useSession();
  const { renderNotice, renderAlerts } = useNotices();
  const update = useCharacterUpdate(() => props.character);
  const [classes, setClasses] = createStore<Record<string, number>>(numbersOf(props.character.classes));
  const [subclasses, setSubclasses] = createStore<Record<string, string | null>>(
    subclassesOf(props.character.subclasses),
  );
  const [talentsVersion, setTalentsVersion] = createSignal(0);

  createEffect(
    on(
      characterId,
      () => {
        setClasses(reconcile(numbersOf(props.character.classes)));
        setSubclasses(reconcile(subclassesOf(props.character.subclasses)));
      },
      { defer: true },
    ),
  );

  const [homebrew] = createResource(
    () => isDnd2024(props.character) || undefined,
    async () => {
      const reply = await fetchHomebrews(state.accessToken);
      return isSuccessReply(reply) ? readHomebrew(reply).dnd2024.subclasses : undefined;
    },
  );
  const [talents] = createResource(
    () => (isDnd2024(props.character) ? [characterId(), talentsVersion()] : undefined),
    async ([id]) => {
      const reply = await fetchTalents(state.accessToken, props.character.provider, id as string | number);
      return isSuccessReply(reply) ? talentsOf(reply.talents) : undefined;
    },
  );

  const table = (): ReferenceTable<DndClass> =>
    isDnd2024(props.character)
      ? extendSubclasses(dnd2024Reference.classes, homebrew.latest)
      : dnd5Reference.classes;
  const mainClass = () => textOf(props.character.main_class);
  const recordSubclasses = () => subclassesOf(props.character.subclasses);
  const className = (key: string) => {
    const entry = table()[key];
    return entry ? localized(entry.name, locale()) : key;
  };
  const heading = (key: string) => {
    const subclass = recordSubclasses()[key];
    const entry = subclass ? table()[key]?.subclasses[subclass] : undefined;
    return subclass
      ? `${className(key)} - ${entry ? localized(entry.name, locale()) : subclass}`
      : className(key);
  };
  const others = () => {
    const keys = Object.keys(table()).filter((key) => key !== mainClass());
    return [...keys.filter((key) => key in classes), ...keys.filter((key) => !(key in classes))];
  };

  const levelControls = (key: string) => (
    <>
      <Stepper
        label={`${className(key)} ${texts().level}`}
        value={<span class="dnd-class-level">{classes[key] ?? 1}</span>}
        onDecrease={() => {
          if ((classes[key] ?? 1) > 1) setClasses(key, (classes[key] ?? 1) - 1);
        }}
        onIncrease={() => setClasses(key, (classes[key] ?? 1) + 1)}
      />
      <Show when={Object.keys(table()[key]?.subclasses ?? {}).length > 0 && !recordSubclasses()[key]}>
        <Select
          label={texts().subclass}
          items={localizedNames(table()[key]?.subclasses ?? {}, locale())}
          selectedValue={subclasses[key] ?? null}
          onSelect={(value) => setSubclasses(key, value)}
        />
      </Show>
    </>
  );

  const toggleClass = (key: string) => {
    if (key in classes) {
      setClasses(key, undefined as unknown as number);
      setSubclasses(key, undefined as unknown as null);
    } else {
      setClasses(key, 1);
      setSubclasses(key, null);
    }
  };

  const save = async () => {
    const sent = { classes: { ...classes }, subclasses: { ...subclasses } };
    // The service refuses these too; asking first keeps the user's working copy in view.
    if (lacksSubclass(props.character.provider, sent.classes, sent.subclasses)) {
      renderAlerts([t('alerts.invalidSubclassesList')]);
      return;
    }
    if (!(await update(sent, { onlyHead: true, alert: true }))) return;
    await props.onReloadCharacter();
    renderNotice(t('alerts.characterIsUpdated'));
    if (isDnd2024(props.character)) setTalentsVersion(talentsVersion() + 1);
  };

  return (
    <section class="dnd-block dnd-class-levels">
      <div class="dnd-main-class" data-class={mainClass()}>
        <h2 class="dnd-block-title">{heading(mainClass())}</h2>
        <div class="dnd-row">{levelControls(mainClass())}</div>
      </div>
      <For each={others()}>
        {(key) => (
          <div class="dnd-other-class" data-class={key}>
            <Toggle label={heading(key)} checked={key in classes} onToggle={() => toggleClass(key)} />
            <Show when={key in classes}>
              <div class="dnd-row">{levelControls(key)}</div>
            </Show>
          </div>
        )}
      </For>
      <Button busy onClick={save}>
        {t('save')}
      </Button>
      <Show when={isDnd2024(props.character)}>
        <Feats
          character={props.character}
          onReloadCharacter={props.onReloadCharacter}
          talents={talents.latest}
        />
      </Show>
    </section>
  );
}
