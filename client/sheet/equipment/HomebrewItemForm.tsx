import { createSignal } from 'solid-js';
import { openOutsideLink } from '../../account/outsideLinks';
import { defaultServiceHost, httpOrigin } from '../../core/host';
import { Button } from '../../ui/Button';
import { Collapsible } from '../../ui/Collapsible';
import { TextArea } from '../../ui/TextArea';
import { TextInput } from '../../ui/TextInput';
import { useEquipmentTexts } from './useEquipmentTexts';

/** Homebrew items are authored on the service's website; this form only starts one. */
export function HomebrewItemForm(props: {
  onCreate: (name: string, description: string) => Promise<boolean>;
}) {
  const texts = useEquipmentTexts();
  const [name, setName] = createSignal('');
  const [description, setDescription] = createSignal('');
  const homebrewsAddress = () => `${httpOrigin(defaultServiceHost)}/homebrews`;
  const create = async () => {
    if (!(await props.onCreate(name(), description()))) return;
    setName('');
    setDescription('');
  };
  return (
    <Collapsible title={texts().addHomebrewItem}>
      <div class="equipment-form">
        <TextInput label={texts().itemName} value={name()} onInput={setName} />
        <TextArea label={texts().itemDescription} rows={4} value={description()} onChange={setDescription} />
        <p class="equipment-hint">
          {texts().homebrewHintBefore}
          <a
            href={homebrewsAddress()}
            onClick={(event) => {
              event.preventDefault();
              void openOutsideLink(homebrewsAddress());
            }}
          >
            {texts().homebrewHintLink}
          </a>
          {texts().homebrewHintAfter}
        </p>
        <Button busy onClick={create}>
          {texts().add}
        </Button>
      </div>
    </Collapsible>
  );
}
