import { createStore } from 'solid-js/store';
import { useLocalization } from '../../i18n/Localization';
import { localized, localizedNames } from '../../i18n/localized';
import { falloutReference } from '../../systems/fallout/reference';
import { Select } from '../../ui/Select';
import { TextInput } from '../../ui/TextInput';
import { FormFrame } from './FormFrame';
import type { CreationFormProps } from './form';
import { SkipGuideToggle } from './SkipGuideToggle';
import { formTexts } from './texts';
import { useCreation } from './useCreation';

export default function FalloutForm(props: CreationFormProps) {
  const { t, locale } = useLocalization();
  const creation = useCreation(props);
  // The origin starts as an empty string, which the service takes as "none chosen".
  const [form, setForm] = createStore({ name: '', origin: '', skip_guide: false });
  return (
    <FormFrame onBack={props.onBack} onSave={() => creation.create({ ...form })}>
      <TextInput
        label={t('newCharacterPage.name')}
        value={form.name}
        onInput={(name) => setForm('name', name)}
      />
      <Select
        label={localized(formTexts, locale()).falloutOrigin}
        items={localizedNames(falloutReference.origins, locale())}
        selectedValue={form.origin || null}
        onSelect={(key) => setForm('origin', key ?? '')}
      />
      <SkipGuideToggle checked={form.skip_guide} onToggle={() => setForm('skip_guide', !form.skip_guide)} />
    </FormFrame>
  );
}
