import { createEffect, createSignal, For, on, Show } from 'solid-js';
import { isSuccessReply, jsonRequestOptions, replyErrors, serviceRequest } from '../../core/api';
import { useSession } from '../../core/session';
import { readSetting, writeSetting } from '../../core/settings';
import { useLocalization } from '../../i18n/Localization';
import { systemLocale } from '../../i18n/locales';
import { type LocalizedText, localized } from '../../i18n/localized';
import { TabStrip } from '../../layout/TabStrip';
import { IconButton } from '../../ui/Button';
import { Markup } from '../../ui/Markup';
import { useNotices } from '../../ui/Notices';
import { Select } from '../../ui/Select';
import { Toggle } from '../../ui/Toggle';
import { idKey, onKeyChange } from '../keyChange';
import { GearIcon } from '../resources/icons';
import type { CharacterRecord, MergeIntoCharacter, ReloadCharacter } from '../types';
import { FeatureControl } from './FeatureControl';
import { FeatureHeader } from './FeatureHeader';
import { featuresTexts } from './texts';
import { type Feature, readFeatures } from './types';
import '../notes/blocks.css';

export interface FeatureFilter {
  /** A tab key such as "class" or "personal". */
  title: string;
  filter: (feature: Feature) => boolean;
  /** Cosmere: the label, ready. */
  translation?: LocalizedText | string;
}

export interface FeaturesPanelProps {
  character: CharacterRecord;
  filters: readonly FeatureFilter[];
  directTranslation?: boolean;
  /** A reference table of the system that option lists are looked up in (Pathfinder 2). */
  config?: Readonly<Record<string, unknown>>;
  /** Ready option lists by name, e.g. `skills`: key → label. */
  optionLists?: Readonly<Record<string, Readonly<Record<string, string | LocalizedText>>>>;
  onReplaceCharacter: MergeIntoCharacter;
  onReloadCharacter: ReloadCharacter;
}

export type FilterOption = 'showPersonal' | 'groupFeatures' | 'showPassive' | 'expandAll';
const filterOptions: readonly FilterOption[] = ['showPersonal', 'groupFeatures', 'showPassive', 'expandAll'];

/** The stored options; nothing stored means grouping alone. */
export function parseFilterSettings(stored: string | null): FilterOption[] {
  if (stored === null) return ['groupFeatures'];
  return stored.split(',').filter((key): key is FilterOption => filterOptions.includes(key as FilterOption));
}

export const changeFeature = (
  token: string | null | undefined,
  provider: string,
  characterId: string | number,
  featureId: string | number,
  change: Readonly<Record<string, unknown>>,
) =>
  serviceRequest(
    `/frontend/${encodeURIComponent(provider)}/characters/${encodeURIComponent(String(characterId))}/feats/${encodeURIComponent(String(featureId))}.json`,
    jsonRequestOptions('PATCH', token, { character_feat: change }),
  );

/** Every feature of the character in the system's filter tabs, with their choices and uses. */
export function FeaturesPanel(props: FeaturesPanelProps) {
  const { state } = useSession();
  const { locale } = useLocalization();
  const { renderAlerts } = useNotices();
  const texts = () => localized(featuresTexts, locale());
  const namesLocale = () => systemLocale(locale(), state.providerLocales, props.character.provider);

  const [settings, setSettings] = createSignal<FilterOption[] | undefined>();
  const [settingsOpen, setSettingsOpen] = createSignal(false);
  const [activeFilter, setActiveFilter] = createSignal(props.filters[0]?.title ?? '');
  const [values, setValues] = createSignal<Record<string, unknown>>({});

  const features = () => readFeatures(props.character.features);

  onKeyChange(
    idKey(() => props.character),
    async (id) => {
      setValues(Object.fromEntries(features().map((feature) => [feature.slug, feature.value])));
      setActiveFilter(props.filters[0]?.title ?? '');
      setSettings(undefined);
      const stored = parseFilterSettings(await readSetting('FeaturesFiltersStatus'));
      if (id === String(props.character.id)) setSettings(stored);
    },
  );

  const has = (option: FilterOption) => settings()?.includes(option) ?? false;
  const grouped = () => settings() === undefined || has('groupFeatures');
  const tabs = () =>
    props.filters
      .map((filter) => filter.title)
      .filter((title) => title !== 'personal' || settings() === undefined || has('showPersonal'));
  const toggleOption = (option: string | null) => {
    if (option === null || !filterOptions.includes(option as FilterOption)) return;
    const current = settings() ?? [];
    const next = current.includes(option as FilterOption)
      ? current.filter((entry) => entry !== option)
      : [...current, option as FilterOption];
    setSettings(next);
    void writeSetting('FeaturesFiltersStatus', next.join(','));
  };

  const shown = () => {
    if (settings() === undefined) return [];
    const filter = props.filters.find((entry) => entry.title === activeFilter());
    return features().filter(
      (feature) =>
        (feature.kind !== 'update_result' || has('showPassive')) &&
        (!has('groupFeatures') || (filter?.filter(feature) ?? false)),
    );
  };

  const send = async (feature: Feature, change: Readonly<Record<string, unknown>>) => {
    const reply = await changeFeature(
      state.accessToken,
      props.character.provider,
      props.character.id,
      feature.id,
      change,
    );
    if (!isSuccessReply(reply)) {
      renderAlerts(replyErrors(reply));
      return;
    }
    await props.onReloadCharacter();
  };

  const filterLabel = (filter: FeatureFilter) =>
    typeof filter.translation === 'string'
      ? filter.translation
      : filter.translation
        ? localized(filter.translation, namesLocale())
        : filter.title;

  return (
    <section class="features-panel block-list">
      <Show
        when={grouped()}
        fallback={
          <TabStrip
            tabsList={['all']}
            activeTab="all"
            setActiveTab={() => {}}
            directTranslation
            filters={[{ title: 'all', translation: texts().allFeatures }]}
            label={texts().features}
          >
            <SettingsButton />
          </TabStrip>
        }
      >
        <TabStrip
          tabsList={tabs()}
          activeTab={activeFilter()}
          setActiveTab={setActiveFilter}
          directTranslation={props.directTranslation}
          filters={props.filters.map((filter) => ({ title: filter.title, translation: filterLabel(filter) }))}
          label={texts().features}
        >
          <SettingsButton />
        </TabStrip>
      </Show>
      <Show when={settingsOpen()}>
        <Select
          multi
          label={texts().filterSettings}
          items={{
            showPersonal: texts().showPersonal,
            groupFeatures: texts().groupFeatures,
            showPassive: texts().showPassive,
            expandAll: texts().expandAll,
          }}
          selectedValues={settings() ?? []}
          onSelect={toggleOption}
        />
      </Show>
      <Show when={grouped() && activeFilter() === 'personal'}>
        <p class="block-hint">{texts().personalHint}</p>
      </Show>
      <For each={shown()}>
        {(feature) => (
          <FeatureCard
            feature={feature}
            panel={props}
            expandAll={has('expandAll')}
            value={values()[feature.slug]}
            onValue={(value) => setValues({ ...values(), [feature.slug]: value })}
            onSend={(change) => send(feature, change)}
          />
        )}
      </For>
    </section>
  );

  function SettingsButton() {
    return (
      <IconButton
        icon={<GearIcon />}
        label={texts().filterSettings}
        active={settingsOpen()}
        onClick={() => setSettingsOpen(!settingsOpen())}
      />
    );
  }
}

function FeatureCard(props: {
  feature: Feature;
  panel: FeaturesPanelProps;
  expandAll: boolean;
  value: unknown;
  onValue: (value: unknown) => void;
  onSend: (change: Readonly<Record<string, unknown>>) => Promise<void>;
}) {
  const { state } = useSession();
  const { locale } = useLocalization();
  const texts = () => localized(featuresTexts, locale());
  const namesLocale = () => systemLocale(locale(), state.providerLocales, props.panel.character.provider);
  const [open, setOpen] = createSignal(props.expandAll);
  // Turning "Expand all" on or off opens or closes every feature; each still toggles by hand.
  createEffect(
    on(
      () => props.expandAll,
      (expand) => setOpen(expand),
      { defer: true },
    ),
  );
  const feature = () => props.feature;
  const range = () => feature().info?.range;

  return (
    <section
      class="block-card feature"
      classList={{ passive: feature().kind === 'update_result' }}
      data-feature={feature().slug}
    >
      <FeatureHeader
        feature={feature()}
        character={props.panel.character}
        open={open()}
        onToggle={() => setOpen(!open())}
        onSend={props.onSend}
        onReplaceCharacter={props.panel.onReplaceCharacter}
      />
      <Show when={open()}>
        <div class="block-card-body feature-body">
          <Markup html={feature().description ?? ''} />
          <Show when={props.panel.character.provider === 'dc20' && range()}>
            {(text) => <p>{`${texts().range}: ${localized(text(), namesLocale())}`}</p>}
          </Show>
          <FeatureControl
            feature={feature()}
            panel={props.panel}
            value={props.value}
            onValue={props.onValue}
            onSend={props.onSend}
          />
          <Show when={feature().continious}>
            <Toggle
              checked={feature().active === true}
              label={texts().active}
              onToggle={() => props.onSend({ active: !feature().active })}
            />
          </Show>
          <For each={feature().info?.enhancements ?? []}>
            {(enhancement) => (
              <div class="feature-enhancement">
                <strong>{enhancement.name}</strong>
                <Show when={enhancementPrice(enhancement, texts())}>
                  {(price) => <span>{`: (${price()}) `}</span>}
                </Show>
                <Markup html={enhancement.description ?? ''} />
              </div>
            )}
          </For>
        </div>
      </Show>
    </section>
  );
}

/** "2 AP, X SP, Repeatable": each cost, "X" for a variable one. */
export function enhancementPrice(
  enhancement: { price?: Readonly<Record<string, number | null>> | null; repeatable?: boolean },
  texts: { ap: string; sp: string; apSp: string; repeatable: string },
): string {
  const labels: Record<string, string> = { ap: texts.ap, sp: texts.sp, 'ap/sp': texts.apSp };
  const parts = Object.entries(enhancement.price ?? {})
    .filter(([key]) => Object.hasOwn(labels, key))
    .map(([key, amount]) => `${amount === null ? 'X' : amount} ${labels[key]}`);
  if (parts.length === 0) return '';
  if (enhancement.repeatable) parts.push(texts.repeatable);
  return parts.join(', ');
}
