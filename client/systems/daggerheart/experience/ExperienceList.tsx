import { createEffect, createSignal, For, on, Show } from 'solid-js';
import { useLocalization } from '../../../i18n/Localization';
import { Stepper } from '../../../sheet/controls/Stepper';
import { Button, IconButton } from '../../../ui/Button';
import { CrossIcon } from '../../../ui/icons';
import { signedModifier } from '../../../ui/signedModifier';
import { TextInput } from '../../../ui/TextInput';
import { useExperienceTexts } from './texts';
import { type Experience, newExperience } from './types';
import '../../dnd/dnd.css';
import '../core/core.css';

/**
 * Experiences with their levels. Every change hands the whole new list to the owner, who stores
 * it (a character and a companion store it differently). Entries are addressed by position: two
 * random ids below 1,000 can coincide.
 */
export function ExperienceList(props: {
  entries: readonly Experience[];
  onChange: (next: Experience[]) => unknown;
  /** Keeps the input line open (the guide step about experiences). */
  inputOpen?: boolean;
}) {
  const texts = useExperienceTexts();
  const { t } = useLocalization();
  const [adding, setAdding] = createSignal(props.inputOpen === true);
  const [name, setName] = createSignal('');

  createEffect(
    on(
      () => props.inputOpen === true,
      (open) => {
        if (open) setAdding(true);
      },
      { defer: true },
    ),
  );

  const change = (next: Experience[]) => props.onChange(next);
  const setLevel = (index: number, level: number) =>
    change(props.entries.map((entry, at) => (at === index ? { ...entry, exp_level: level } : { ...entry })));
  const remove = (index: number) =>
    change(props.entries.filter((_, at) => at !== index).map((entry) => ({ ...entry })));
  const cancel = () => {
    setName('');
    if (props.inputOpen !== true) setAdding(false);
  };
  const save = async () => {
    const text = name().trim();
    if (text === '') return;
    setName('');
    if (props.inputOpen !== true) setAdding(false);
    await change([...props.entries.map((entry) => ({ ...entry })), newExperience(text)]);
  };

  return (
    <section class="dnd-block dh-experiences" aria-label={texts().experience}>
      <div class="dh-block-head">
        <h2 class="dnd-block-title">{texts().experience}</h2>
        <button type="button" class="dnd-step" aria-label={texts().add} onClick={() => setAdding(true)}>
          +
        </button>
      </div>
      <ul class="dh-experience-list">
        <For each={props.entries}>
          {(entry, index) => (
            <li class="dh-experience">
              <span class="dh-experience-name">{entry.exp_name}</span>
              <Stepper
                label={`${entry.exp_name} ${texts().level}`}
                value={signedModifier(entry.exp_level)}
                onDecrease={() => {
                  if (entry.exp_level > 0) void setLevel(index(), entry.exp_level - 1);
                }}
                onIncrease={() => void setLevel(index(), entry.exp_level + 1)}
              />
              <IconButton
                icon={<CrossIcon />}
                label={`${texts().remove}: ${entry.exp_name}`}
                onClick={() => void remove(index())}
              />
            </li>
          )}
        </For>
      </ul>
      <Show when={adding()}>
        <div class="dh-add-line">
          <TextInput
            label={texts().newExperience}
            value={name()}
            onInput={setName}
            onEnter={() => void save()}
          />
          <Show when={name().trim() !== ''}>
            <Button variant="outlined" size="small" onClick={cancel}>
              {t('cancel')}
            </Button>
            <Button size="small" busy onClick={save}>
              {t('save')}
            </Button>
          </Show>
        </div>
      </Show>
    </section>
  );
}
