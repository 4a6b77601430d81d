import { Show } from 'solid-js';
import { createStore } from 'solid-js/store';
import { useLocalization } from '../../i18n/Localization';
import { localizedNames } from '../../i18n/localized';
import { dnd5Reference, dnd2024Reference } from '../../systems/dnd/reference';
import { Select } from '../../ui/Select';
import { TextInput } from '../../ui/TextInput';
import { FormFrame } from './FormFrame';
import { type CreationFormProps, withoutUnset } from './form';
import { ImportField } from './ImportField';
import { useCreation } from './useCreation';

interface Dnd5Record {
  name: string;
  race?: string;
  subrace?: string;
  main_class?: string;
  alignment: string;
}

export default function Dnd5Form(props: CreationFormProps) {
  const { t, locale } = useLocalization();
  const creation = useCreation(props);
  const [form, setForm] = createStore<Dnd5Record>({ name: '', alignment: 'neutral' });

  const subraces = () => {
    const race = form.race;
    const entry =
      race !== undefined && Object.hasOwn(dnd5Reference.races, race) ? dnd5Reference.races[race] : undefined;
    return entry && Object.keys(entry.subraces).length > 0 ? entry.subraces : undefined;
  };

  return (
    <FormFrame onBack={props.onBack} onSave={() => creation.create(withoutUnset({ ...form }))}>
      <TextInput
        label={t('newCharacterPage.name')}
        value={form.name}
        onInput={(name) => setForm('name', name)}
      />
      <Select
        label={t('newCharacterPage.dnd5.race')}
        items={localizedNames(dnd5Reference.races, locale())}
        selectedValue={form.race ?? null}
        onSelect={(race) => setForm({ race: race ?? undefined, subrace: undefined })}
      />
      <Show when={subraces()}>
        {(table) => (
          <Select
            label={t('newCharacterPage.dnd5.subrace')}
            items={localizedNames(table(), locale())}
            selectedValue={form.subrace ?? null}
            onSelect={(subrace) => setForm('subrace', subrace ?? undefined)}
          />
        )}
      </Show>
      <Select
        label={t('newCharacterPage.dnd5.mainClass')}
        items={localizedNames(dnd5Reference.classes, locale())}
        selectedValue={form.main_class ?? null}
        onSelect={(key) => setForm('main_class', key ?? undefined)}
      />
      <Select
        label={t('newCharacterPage.dnd5.alignment')}
        items={localizedNames(dnd2024Reference.alignments, locale())}
        selectedValue={form.alignment}
        onSelect={(key) => setForm('alignment', key ?? 'neutral')}
      />
      <ImportField onImport={creation.importExport} />
    </FormFrame>
  );
}
