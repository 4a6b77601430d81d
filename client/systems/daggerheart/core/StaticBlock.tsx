import { createEffect, createSignal, on, Show } from 'solid-js';
import { readSetting, writeSetting } from '../../../core/settings';
import { createCharacterId } from '../../../sheet/characterId';
import { Stepper } from '../../../sheet/controls/Stepper';
import { numberOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { IconButton } from '../../../ui/Button';
import { SettingsIcon } from '../../../ui/icons';
import { Select } from '../../../ui/Select';
import { rallyOption, staticOptions } from './rules';
import { useCoreTexts } from './texts';
import '../../dnd/dnd.css';
import './core.css';

const settingsKey = 'DaggerheartStaticSettings';

/** Proficiency, evasion, armour score and, when wanted, the rally die. */
export function StaticBlock(props: Pick<BlockProps, 'character' | 'onReplaceCharacter'>) {
  const characterId = createCharacterId(props);
  const texts = useCoreTexts();
  const update = useCharacterUpdate(() => props.character);
  const [options, setOptions] = createSignal<string[]>([rallyOption]);
  const [settingsOpen, setSettingsOpen] = createSignal(false);
  const activeRally = () => {
    const value = props.character.rally_dice;
    return value === 6 || value === 8 ? value : null;
  };
  const [rallySize, setRallySize] = createSignal(activeRally() ?? 6);

  createEffect(
    on(characterId, async () => {
      setRallySize(activeRally() ?? 6);
      setOptions(staticOptions(await readSetting(settingsKey)));
    }),
  );

  const toggleOption = (key: string | null) => {
    if (key === null) return;
    const next = options().includes(key) ? options().filter((entry) => entry !== key) : [...options(), key];
    setOptions(next);
    void writeSetting(settingsKey, next.join(','));
  };

  const pressRally = async () => {
    const fields = { rally_dice: activeRally() === null ? rallySize() : null };
    if (await update(fields, { onlyHead: true, alert: true })) props.onReplaceCharacter(fields);
  };

  const stat = (title: string, value: number) => (
    <div class="dnd-stat">
      <span class="dnd-stat-title">{title}</span>
      <span class="dnd-stat-value">{value}</span>
    </div>
  );

  return (
    <section class="dnd-block dh-static" aria-label={texts().stats}>
      <div class="dh-block-tools">
        <IconButton
          icon={<SettingsIcon />}
          label={texts().settings}
          active={settingsOpen()}
          onClick={() => setSettingsOpen(!settingsOpen())}
        />
      </div>
      <Show when={settingsOpen()}>
        <Select
          multi
          label={texts().settings}
          items={{ [rallyOption]: texts().showRallyDice }}
          selectedValues={options()}
          onSelect={toggleOption}
        />
      </Show>
      <div class="dnd-proficiency-grid" classList={{ 'dnd-four': options().includes(rallyOption) }}>
        {stat(texts().proficiency, numberOf(props.character.proficiency))}
        {stat(texts().evasion, numberOf(props.character.evasion))}
        {stat(texts().armorScore, numberOf(props.character.armor_score))}
        <Show when={options().includes(rallyOption)}>
          <div class="dnd-stat">
            <span class="dnd-stat-title">{texts().rallyDice}</span>
            <Stepper
              label={texts().rallyDice}
              value={
                <button
                  type="button"
                  class="dnd-bardic"
                  classList={{ dimmed: activeRally() === null }}
                  aria-pressed={activeRally() !== null}
                  onClick={() => void pressRally()}
                >
                  D{activeRally() ?? rallySize()}
                </button>
              }
              onDecrease={() => {
                if (rallySize() === 8) setRallySize(6);
              }}
              onIncrease={() => {
                if (rallySize() === 6) setRallySize(8);
              }}
            />
          </div>
        </Show>
      </div>
    </section>
  );
}
