import { createSignal, Show } from 'solid-js';
import { createStore } from 'solid-js/store';
import { useSession } from '../../core/session';
import { useLocalization } from '../../i18n/Localization';
import { systemLocale } from '../../i18n/locales';
import { localized, localizedNames } from '../../i18n/localized';
import { daggerheartReference } from '../../systems/daggerheart/reference';
import { extendSubclasses, extendTable } from '../../systems/homebrew';
import { Select } from '../../ui/Select';
import { TextInput } from '../../ui/TextInput';
import { Toggle } from '../../ui/Toggle';
import { type DaggerheartForm as DaggerheartRecord, daggerheartBody } from './bodies';
import { FormFrame } from './FormFrame';
import type { CreationFormProps } from './form';
import { SkipGuideToggle } from './SkipGuideToggle';
import { formTexts } from './texts';
import { useCreation } from './useCreation';

export default function DaggerheartForm(props: CreationFormProps) {
  const { t, locale } = useLocalization();
  const { state } = useSession();
  const creation = useCreation(props);
  const [form, setForm] = createStore<DaggerheartRecord>({ name: '', heritage_name: '', skip_guide: false });
  const [mixedAncestry, setMixedAncestry] = createSignal(false);
  const names = () => systemLocale(locale(), state.providerLocales, 'daggerheart');

  // The lists stay empty until the homebrew has arrived, so that no choice is offered that
  // the user's own content would later rename or replace.
  const heritages = () =>
    props.homebrew ? extendTable(daggerheartReference.heritages, props.homebrew.daggerheart.races) : {};
  const communities = () =>
    props.homebrew
      ? extendTable(daggerheartReference.communities, props.homebrew.daggerheart.communities)
      : {};
  const classes = () =>
    props.homebrew
      ? extendSubclasses(
          extendTable(daggerheartReference.classes, props.homebrew.daggerheart.classes),
          props.homebrew.daggerheart.subclasses,
        )
      : {};
  const subclasses = () => {
    const key = form.main_class;
    const table = classes();
    return key !== undefined && Object.hasOwn(table, key) ? table[key]?.subclasses : undefined;
  };

  /** One list per place: every ancestry with more than one feature offers its first or its second. */
  const features = (place: 0 | 1) => {
    const items: Record<string, string> = {};
    for (const heritage of Object.values(heritages())) {
      const list = heritage.features ?? [];
      const feature = list[place];
      if (list.length > 1 && feature) {
        items[feature.slug] = `${localized(heritage.name, names())} - ${localized(feature.name, names())}`;
      }
    }
    return items;
  };

  return (
    <FormFrame
      onBack={props.onBack}
      onSave={() => creation.create(daggerheartBody({ ...form }, mixedAncestry()))}
    >
      <p class="creation-note">{localized(formTexts, locale()).daggerheartBooks}</p>
      <TextInput
        label={t('newCharacterPage.name')}
        value={form.name}
        onInput={(name) => setForm('name', name)}
      />
      <Toggle
        label={t('newCharacterPage.daggerheart.customAncestry')}
        checked={mixedAncestry()}
        onToggle={() => setMixedAncestry(!mixedAncestry())}
      />
      <Show
        when={mixedAncestry()}
        fallback={
          <Select
            label={t('newCharacterPage.daggerheart.ancestry')}
            items={localizedNames(heritages(), names())}
            selectedValue={form.heritage ?? null}
            onSelect={(key) => setForm('heritage', key ?? undefined)}
          />
        }
      >
        <TextInput
          label={t('newCharacterPage.daggerheart.ancestryName')}
          value={form.heritage_name}
          onInput={(name) => setForm('heritage_name', name)}
        />
        <Select
          label={t('newCharacterPage.daggerheart.mainFeature')}
          items={features(0)}
          selectedValue={form.main_feature ?? null}
          onSelect={(key) => setForm('main_feature', key ?? undefined)}
        />
        <Select
          label={t('newCharacterPage.daggerheart.secondaryFeature')}
          items={features(1)}
          selectedValue={form.secondary_feature ?? null}
          onSelect={(key) => setForm('secondary_feature', key ?? undefined)}
        />
      </Show>
      <Select
        label={t('newCharacterPage.daggerheart.community')}
        items={localizedNames(communities(), names())}
        selectedValue={form.community ?? null}
        onSelect={(key) => setForm('community', key ?? undefined)}
      />
      <Select
        label={t('newCharacterPage.daggerheart.mainClass')}
        items={localizedNames(classes(), names())}
        selectedValue={form.main_class ?? null}
        onSelect={(key) => setForm({ main_class: key ?? undefined, subclass: undefined })}
      />
      <Show when={subclasses()}>
        {(table) => (
          <Select
            label={t('newCharacterPage.daggerheart.subclass')}
            items={localizedNames(table(), names())}
            selectedValue={form.subclass ?? null}
            onSelect={(key) => setForm('subclass', key ?? undefined)}
          />
        )}
      </Show>
      <SkipGuideToggle checked={form.skip_guide} onToggle={() => setForm('skip_guide', !form.skip_guide)} />
    </FormFrame>
  );
}
