import { createStore } from 'solid-js/store';
import { useLocalization } from '../../i18n/Localization';
import { localized, localizedNames } from '../../i18n/localized';
import { cosmereReference } from '../../systems/cosmere/reference';
import { Select } from '../../ui/Select';
import { TextInput } from '../../ui/TextInput';
import { toggleCulture } from './bodies';
import { FormFrame } from './FormFrame';
import type { CreationFormProps } from './form';
import { SkipGuideToggle } from './SkipGuideToggle';
import { formTexts } from './texts';
import { useCreation } from './useCreation';

interface CosmereRecord {
  name: string;
  ancestry: string | null;
  cultures: string[];
  path: string | null;
  skip_guide: boolean;
}

export default function CosmereForm(props: CreationFormProps) {
  const { t, locale } = useLocalization();
  const creation = useCreation(props);
  const own = () => localized(formTexts, locale());
  const [form, setForm] = createStore<CosmereRecord>({
    name: '',
    ancestry: null,
    cultures: [],
    path: null,
    skip_guide: false,
  });
  return (
    <FormFrame
      onBack={props.onBack}
      onSave={() => creation.create({ ...form, cultures: [...form.cultures] })}
    >
      <TextInput
        label={t('newCharacterPage.name')}
        value={form.name}
        onInput={(name) => setForm('name', name)}
      />
      <Select
        label={own().cosmereAncestry}
        items={localizedNames(cosmereReference.ancestries, locale())}
        selectedValue={form.ancestry}
        onSelect={(key) => setForm('ancestry', key)}
      />
      <Select
        label={own().cosmereCultures}
        multi
        items={localizedNames(cosmereReference.cultures, locale())}
        selectedValues={form.cultures}
        onSelect={(key) => key !== null && setForm('cultures', toggleCulture(form.cultures, key))}
      />
      <Select
        label={own().cosmerePath}
        items={localizedNames(cosmereReference.paths, locale())}
        selectedValue={form.path}
        onSelect={(key) => setForm('path', key)}
      />
      <SkipGuideToggle checked={form.skip_guide} onToggle={() => setForm('skip_guide', !form.skip_guide)} />
    </FormFrame>
  );
}
