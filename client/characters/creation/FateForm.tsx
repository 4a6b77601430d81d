import { createSignal } from 'solid-js';
import { useLocalization } from '../../i18n/Localization';
import { TextInput } from '../../ui/TextInput';
import { FormFrame } from './FormFrame';
import type { CreationFormProps } from './form';
import { useCreation } from './useCreation';

export default function FateForm(props: CreationFormProps) {
  const { t } = useLocalization();
  const creation = useCreation(props);
  const [name, setName] = createSignal('');
  return (
    <FormFrame onBack={props.onBack} onSave={() => creation.create({ name: name() })}>
      <TextInput label={t('newCharacterPage.name')} value={name()} onInput={setName} />
    </FormFrame>
  );
}
