import { Show } from 'solid-js';
import { createStore } from 'solid-js/store';
import type { DictionaryKey } from '../../i18n/dictionary';
import { useLocalization } from '../../i18n/Localization';
import { localizedNames } from '../../i18n/localized';
import { dnd2024Reference } from '../../systems/dnd/reference';
import { extendTable } from '../../systems/homebrew';
import { Select } from '../../ui/Select';
import { TextInput } from '../../ui/TextInput';
import { FormFrame } from './FormFrame';
import { type CreationFormProps, withoutUnset } from './form';
import { ImportField } from './ImportField';
import { SkipGuideToggle } from './SkipGuideToggle';
import { useCreation } from './useCreation';

interface Dnd2024Record {
  name: string;
  species?: string;
  legacy?: string;
  size?: string;
  background?: string;
  main_class?: string;
  alignment: string;
  skip_guide: boolean;
}

export default function Dnd2024Form(props: CreationFormProps) {
  const { t, locale } = useLocalization();
  const creation = useCreation(props);
  const [form, setForm] = createStore<Dnd2024Record>({ name: '', alignment: 'neutral', skip_guide: false });

  const species = () => extendTable(dnd2024Reference.species, props.homebrew?.dnd2024.races);
  const backgrounds = () => extendTable(dnd2024Reference.backgrounds, props.homebrew?.dnd2024.backgrounds);
  const chosenSpecies = () => {
    const key = form.species;
    const table = species();
    return key !== undefined && Object.hasOwn(table, key) ? table[key] : undefined;
  };
  const legacies = () => {
    const own = chosenSpecies()?.legacies;
    return own && Object.keys(own).length > 0 ? own : undefined;
  };
  const sizes = () => {
    const items: Record<string, string> = {};
    for (const size of chosenSpecies()?.sizes ?? []) {
      items[size] = t(`newCharacterPage.dnd2024.sizes.${size}` as DictionaryKey);
    }
    return items;
  };

  const chooseSpecies = (key: string | null) => {
    const entry = key !== null && Object.hasOwn(species(), key) ? species()[key] : undefined;
    // A species starts with its first size; a legacy of the previous species no longer fits.
    setForm({ species: key ?? undefined, size: entry?.sizes?.[0], legacy: undefined });
  };

  return (
    <FormFrame onBack={props.onBack} onSave={() => creation.create(withoutUnset({ ...form }))}>
      <TextInput
        label={t('newCharacterPage.name')}
        value={form.name}
        onInput={(name) => setForm('name', name)}
      />
      <Select
        label={t('newCharacterPage.dnd2024.species')}
        items={localizedNames(species(), locale())}
        selectedValue={form.species ?? null}
        onSelect={chooseSpecies}
      />
      <Show when={chosenSpecies()}>
        <Show when={legacies()}>
          {(table) => (
            <Select
              label={t('newCharacterPage.dnd2024.legacy')}
              items={localizedNames(table(), locale())}
              selectedValue={form.legacy ?? null}
              onSelect={(key) => setForm('legacy', key ?? undefined)}
            />
          )}
        </Show>
        <Select
          label={t('newCharacterPage.dnd2024.size')}
          items={sizes()}
          selectedValue={form.size ?? null}
          onSelect={(key) => setForm('size', key ?? undefined)}
        />
      </Show>
      <Select
        label={t('newCharacterPage.pathfinder2.background')}
        items={localizedNames(backgrounds(), locale())}
        selectedValue={form.background ?? null}
        onSelect={(key) => setForm('background', key ?? undefined)}
      />
      <Select
        label={t('newCharacterPage.dnd2024.mainClass')}
        items={localizedNames(dnd2024Reference.classes, locale())}
        selectedValue={form.main_class ?? null}
        onSelect={(key) => setForm('main_class', key ?? undefined)}
      />
      <Select
        label={t('newCharacterPage.dnd2024.alignment')}
        items={localizedNames(dnd2024Reference.alignments, locale())}
        selectedValue={form.alignment}
        onSelect={(key) => setForm('alignment', key ?? 'neutral')}
      />
      <ImportField onImport={creation.importExport} />
      <SkipGuideToggle checked={form.skip_guide} onToggle={() => setForm('skip_guide', !form.skip_guide)} />
    </FormFrame>
  );
}
