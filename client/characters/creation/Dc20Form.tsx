import { createSignal } from 'solid-js';
import { createStore } from 'solid-js/store';
import { useLocalization } from '../../i18n/Localization';
import { localized, localizedNames } from '../../i18n/localized';
import { AncestryPicker } from '../../systems/dc20/ancestries/AncestryPicker';
import { emptyPicker, limitRefusal, type PickerState } from '../../systems/dc20/ancestries/picker';
import { pickerTexts } from '../../systems/dc20/ancestries/texts';
import { dc20Reference } from '../../systems/dc20/reference';
import { Select } from '../../ui/Select';
import { TextInput } from '../../ui/TextInput';
import { type Dc20Form as Dc20Record, dc20Body } from './bodies';
import { FormFrame } from './FormFrame';
import type { CreationFormProps } from './form';
import { SkipGuideToggle } from './SkipGuideToggle';
import { formTexts } from './texts';
import { useCreation } from './useCreation';

export default function Dc20Form(props: CreationFormProps) {
  const { t, locale } = useLocalization();
  const creation = useCreation(props);
  const [form, setForm] = createStore<Dc20Record>({ name: '', ancestry_feats: {}, skip_guide: false });
  const [picker, setPicker] = createSignal<PickerState>(emptyPicker);

  const pick = (state: PickerState) => {
    setPicker(state);
    setForm({ ancestry_feats: state.ancestry_feats, ancestry_points: state.ancestry_points });
  };

  const save = async () => {
    const refusal = limitRefusal(picker());
    if (refusal) {
      creation.renderAlert(localized(pickerTexts, locale())[refusal]);
      return;
    }
    await creation.create(dc20Body({ ...form, ancestry_feats: picker().ancestry_feats }));
  };

  return (
    <FormFrame onBack={props.onBack} onSave={save}>
      <TextInput
        label={t('newCharacterPage.name')}
        value={form.name}
        onInput={(name) => setForm('name', name)}
      />
      <Select
        label={localized(formTexts, locale()).dc20Class}
        items={localizedNames(dc20Reference.classes, locale())}
        selectedValue={form.main_class ?? null}
        onSelect={(key) => setForm('main_class', key ?? undefined)}
      />
      <AncestryPicker mode="form" onChange={pick} />
      <SkipGuideToggle checked={form.skip_guide} onToggle={() => setForm('skip_guide', !form.skip_guide)} />
    </FormFrame>
  );
}
