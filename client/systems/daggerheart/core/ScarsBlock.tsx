import { createSignal, For, Show } from 'solid-js';
import { useLocalization } from '../../../i18n/Localization';
import { objectsOf, textOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { Button, IconButton } from '../../../ui/Button';
import { CrossIcon } from '../../../ui/icons';
import { TextArea } from '../../../ui/TextArea';
import { useCoreTexts } from './texts';
import '../../dnd/dnd.css';
import './core.css';

export interface Scar {
  id: number;
  name: string;
}

export function scarsOf(value: unknown): Scar[] {
  return objectsOf(value).map((entry) => ({
    id: typeof entry.id === 'number' ? entry.id : 0,
    name: textOf(entry.name),
  }));
}

/** Scars; the service takes one hope box for each, so every change reloads the character. */
export function ScarsBlock(props: Pick<BlockProps, 'character' | 'onReloadCharacter'>) {
  const texts = useCoreTexts();
  const { t } = useLocalization();
  const update = useCharacterUpdate(() => props.character);
  const [adding, setAdding] = createSignal(false);
  const [text, setText] = createSignal('');
  const scars = () => scarsOf(props.character.scars);

  const store = async (next: Scar[]) => {
    if (!(await update({ scars: next }, { onlyHead: true, alert: true }))) return false;
    await props.onReloadCharacter();
    return true;
  };

  const save = async () => {
    const name = text().trim();
    if (name === '') return;
    if (await store([...scars(), { id: Math.floor(Math.random() * 1000), name }])) {
      setText('');
      setAdding(false);
    }
  };

  // By position: two scars may have drawn the same random id.
  const remove = (index: number) => void store(scars().filter((_, at) => at !== index));

  return (
    <section class="dnd-block dh-scars" aria-label={texts().scars}>
      <div class="dh-block-head">
        <h2 class="dnd-block-title">{texts().scars}</h2>
        <button type="button" class="dnd-step" aria-label={texts().addScar} onClick={() => setAdding(true)}>
          +
        </button>
      </div>
      <ul class="dh-scar-list">
        <For each={scars()}>
          {(scar, index) => (
            <li class="dh-scar">
              <span>{scar.name}</span>
              <IconButton
                icon={<CrossIcon />}
                label={`${texts().remove}: ${scar.name}`}
                onClick={() => remove(index())}
              />
            </li>
          )}
        </For>
      </ul>
      <Show when={adding()}>
        <TextArea
          label={texts().newScar}
          rows={3}
          placeholder={texts().scarPlaceholder}
          value={text()}
          onChange={setText}
        />
        <Show when={text().trim() !== ''}>
          <div class="dh-add-actions">
            <Button
              variant="outlined"
              size="small"
              onClick={() => {
                setText('');
                setAdding(false);
              }}
            >
              {t('cancel')}
            </Button>
            <Button size="small" busy onClick={save}>
              {t('save')}
            </Button>
          </div>
        </Show>
      </Show>
    </section>
  );
}
