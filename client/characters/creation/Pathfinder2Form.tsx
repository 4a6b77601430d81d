import { Show } from 'solid-js';
import { createStore } from 'solid-js/store';
import { useLocalization } from '../../i18n/Localization';
import { localized, localizedNames } from '../../i18n/localized';
import { dnd2024Reference } from '../../systems/dnd/reference';
import { pathfinder2Reference } from '../../systems/pathfinder2/reference';
import { Select } from '../../ui/Select';
import { TextInput } from '../../ui/TextInput';
import { pathfinder2MainAbilities } from './bodies';
import { FormFrame } from './FormFrame';
import { type CreationFormProps, withoutUnset } from './form';
import { useCreation } from './useCreation';

interface Pathfinder2Record {
  name: string;
  race?: string;
  subrace?: string;
  main_class?: string;
  subclass?: string;
  background?: string;
  main_ability?: string;
}

const abilityOrder = Object.keys(dnd2024Reference.abilities);

function own<T>(table: Readonly<Record<string, T>> | undefined, key: string | undefined): T | undefined {
  return table && key !== undefined && Object.hasOwn(table, key) ? table[key] : undefined;
}

export default function Pathfinder2Form(props: CreationFormProps) {
  const { t, locale } = useLocalization();
  const creation = useCreation(props);
  const [form, setForm] = createStore<Pathfinder2Record>({ name: '' });

  const subraces = () => {
    const table = own(pathfinder2Reference.races, form.race)?.subraces;
    return table && Object.keys(table).length > 0 ? table : undefined;
  };
  const mainClass = () => own(pathfinder2Reference.classes, form.main_class);
  const subclasses = () => {
    const table = mainClass()?.subclasses;
    return table && Object.keys(table).length > 0 ? table : undefined;
  };
  const abilities = () => pathfinder2MainAbilities(mainClass(), form.subclass, abilityOrder);
  const abilityItems = () => {
    const names = localizedNames(dnd2024Reference.abilities, locale());
    return Object.fromEntries(abilities().map((key) => [key, names[key] ?? key]));
  };

  // Either choice starts the main ability over at the class's own first option.
  const chooseClass = (key: string | null) => {
    const entry = own(pathfinder2Reference.classes, key ?? undefined);
    setForm({
      main_class: key ?? undefined,
      subclass: undefined,
      main_ability: entry?.main_ability_options[0],
    });
  };
  const chooseSubclass = (key: string | null) => {
    setForm({ subclass: key ?? undefined, main_ability: mainClass()?.main_ability_options[0] });
  };

  return (
    <FormFrame onBack={props.onBack} onSave={() => creation.create(withoutUnset({ ...form }))}>
      <TextInput
        label={t('newCharacterPage.name')}
        value={form.name}
        onInput={(name) => setForm('name', name)}
      />
      <Select
        label={t('newCharacterPage.pathfinder2.race')}
        items={localizedNames(pathfinder2Reference.races, locale())}
        selectedValue={form.race ?? null}
        onSelect={(race) => setForm({ race: race ?? undefined, subrace: undefined })}
      />
      <Show when={subraces()}>
        {(table) => (
          <Select
            label={t('newCharacterPage.pathfinder2.subrace')}
            items={localizedNames(table(), locale())}
            selectedValue={form.subrace ?? null}
            onSelect={(key) => setForm('subrace', key ?? undefined)}
          />
        )}
      </Show>
      <Select
        label={t('newCharacterPage.pathfinder2.background')}
        items={localizedNames(pathfinder2Reference.backgrounds, locale())}
        selectedValue={form.background ?? null}
        onSelect={(key) => setForm('background', key ?? undefined)}
      />
      <Select
        label={t('newCharacterPage.pathfinder2.mainClass')}
        items={localizedNames(pathfinder2Reference.classes, locale())}
        selectedValue={form.main_class ?? null}
        onSelect={chooseClass}
      />
      <Show when={subclasses()}>
        {(table) => (
          <Select
            label={localized(mainClass()?.subclass_title ?? { en: '' }, locale())}
            items={localizedNames(table(), locale())}
            selectedValue={form.subclass ?? null}
            onSelect={chooseSubclass}
          />
        )}
      </Show>
      <Show when={abilities().length > 1}>
        <Select
          label={t('newCharacterPage.pathfinder2.mainAbility')}
          items={abilityItems()}
          selectedValue={form.main_ability ?? null}
          onSelect={(key) => setForm('main_ability', key ?? undefined)}
        />
      </Show>
    </FormFrame>
  );
}
