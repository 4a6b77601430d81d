import { createStore } from 'solid-js/store';
import { useLocalization } from '../../i18n/Localization';
import { TextInput } from '../../ui/TextInput';
import { FormFrame } from './FormFrame';
import type { CreationFormProps } from './form';
import { SkipGuideToggle } from './SkipGuideToggle';
import { useCreation } from './useCreation';

export default function Cthulhu7Form(props: CreationFormProps) {
  const { t } = useLocalization();
  const creation = useCreation(props);
  const [form, setForm] = createStore({ name: '', skip_guide: false });
  return (
    <FormFrame onBack={props.onBack} onSave={() => creation.create({ ...form })}>
      <TextInput
        label={t('newCharacterPage.name')}
        value={form.name}
        onInput={(name) => setForm('name', name)}
      />
      <SkipGuideToggle checked={form.skip_guide} onToggle={() => setForm('skip_guide', !form.skip_guide)} />
    </FormFrame>
  );
}
