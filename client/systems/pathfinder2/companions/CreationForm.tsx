import { createSignal, Show } from 'solid-js';
import { useLocalization } from '../../../i18n/Localization';
import { localized } from '../../../i18n/localized';
import { Button } from '../../../ui/Button';
import { Select } from '../../../ui/Select';
import { TextInput } from '../../../ui/TextInput';
import type { CompanionType } from './model';
import { animalKinds, useCompanionTexts } from './texts';

/** Shown while the character has no companion of this type. */
export function CreationForm(props: {
  type: CompanionType;
  onCreate: (name: string, kind: string) => Promise<unknown>;
}) {
  const { t, locale } = useLocalization();
  const texts = useCompanionTexts();
  const [name, setName] = createSignal('');
  const [kind, setKind] = createSignal('');
  const kindItems = () =>
    Object.fromEntries(Object.entries(animalKinds).map(([key, names]) => [key, localized(names, locale())]));

  return (
    <form class="system-form pf2-companion-form" onSubmit={(event) => event.preventDefault()}>
      <TextInput
        label={props.type === 'pet' ? texts().petName : texts().animalName}
        value={name()}
        onInput={setName}
      />
      <Show when={props.type === 'animal'}>
        <Select
          label={texts().animalKind}
          items={kindItems()}
          selectedValue={kind() || null}
          onSelect={(key) => setKind(key ?? '')}
        />
      </Show>
      <Button busy onClick={() => props.onCreate(name(), kind())}>
        {t('create')}
      </Button>
    </form>
  );
}
