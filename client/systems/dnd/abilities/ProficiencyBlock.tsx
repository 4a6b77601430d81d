import { createEffect, createSignal, For, on, Show } from 'solid-js';
import { readSetting, writeSetting } from '../../../core/settings';
import { createCharacterId } from '../../../sheet/characterId';
import { Stepper } from '../../../sheet/controls/Stepper';
import { numberOf, numbersOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { IconButton } from '../../../ui/Button';
import { SettingsIcon } from '../../../ui/icons';
import { Select } from '../../../ui/Select';
import { signedModifier } from '../../../ui/signedModifier';
import { hitDiceRows, restoreHitDie, spendHitDie } from './hitDice';
import { useAbilityTexts } from './texts';

const settingsKey = 'DndStaticSettings';
const defaultOptions = ['showBardic'];

/** Inspiration, proficiency bonus and hit dice. */
export function ProficiencyBlock(props: BlockProps) {
  const characterId = createCharacterId(props);
  const texts = useAbilityTexts();
  const update = useCharacterUpdate(() => props.character);
  const [options, setOptions] = createSignal<string[]>(defaultOptions);
  const [settingsOpen, setSettingsOpen] = createSignal(false);
  const bardicHeld = () => {
    const value = props.character.bardic_inspiration;
    return typeof value === 'number' ? value : null;
  };
  const [bardicSize, setBardicSize] = createSignal(bardicHeld() ?? 6);

  createEffect(
    on(characterId, async () => {
      setBardicSize(bardicHeld() ?? 6);
      const stored = await readSetting(settingsKey);
      setOptions(stored === null ? defaultOptions : stored.split(',').filter((entry) => entry !== ''));
    }),
  );

  const toggleOption = (key: string | null) => {
    if (key === null) return;
    const next = options().includes(key) ? options().filter((entry) => entry !== key) : [...options(), key];
    setOptions(next);
    void writeSetting(settingsKey, next.join(','));
  };

  // Head-only changes: what was sent is what the record now holds.
  const sendHead = async (fields: Record<string, unknown>) => {
    if (await update(fields, { onlyHead: true, alert: true })) props.onReplaceCharacter(fields);
  };

  const showBardic = () => options().includes('showBardic');
  const shownBardic = () => bardicHeld() ?? bardicSize();
  const spent = () => numbersOf(props.character.spent_hit_dice);
  const rows = () => hitDiceRows(numbersOf(props.character.hit_dice), spent());

  return (
    <section class="dnd-block dnd-proficiency">
      <div class="dnd-block-tools">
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
          items={{ showBardic: texts().showBardic }}
          selectedValues={options()}
          onSelect={toggleOption}
        />
      </Show>
      <div class="dnd-proficiency-grid" classList={{ 'dnd-four': showBardic() }}>
        <div class="dnd-stat">
          <span class="dnd-stat-title">{texts().heroic}</span>
          <button
            type="button"
            class="dnd-heroic"
            classList={{ dimmed: props.character.heroic_inspiration !== true }}
            aria-pressed={props.character.heroic_inspiration === true}
            onClick={() => sendHead({ heroic_inspiration: props.character.heroic_inspiration !== true })}
          >
            {texts().heroicWord}
          </button>
        </div>
        <Show when={showBardic()}>
          <div class="dnd-stat">
            <span class="dnd-stat-title">{texts().bardic}</span>
            <Stepper
              label={texts().bardic}
              value={
                <button
                  type="button"
                  class="dnd-bardic"
                  classList={{ dimmed: bardicHeld() === null }}
                  aria-pressed={bardicHeld() !== null}
                  onClick={() =>
                    sendHead({ bardic_inspiration: bardicHeld() === null ? bardicSize() : null })
                  }
                >
                  D{shownBardic()}
                </button>
              }
              onDecrease={() => {
                if (bardicSize() !== 6) setBardicSize(bardicSize() - 2);
              }}
              onIncrease={() => {
                if (bardicSize() !== 12) setBardicSize(bardicSize() + 2);
              }}
            />
          </div>
        </Show>
        <div class="dnd-stat">
          <span class="dnd-stat-title">{texts().proficiencyBonus}</span>
          <span class="dnd-stat-value">{signedModifier(numberOf(props.character.proficiency_bonus))}</span>
        </div>
        <div class="dnd-stat">
          <span class="dnd-stat-title">{texts().hitDices}</span>
          <For each={rows()}>
            {(die) => (
              <Stepper
                label={`${texts().hitDices} D${die.size}`}
                value={
                  <span class="dnd-hit-die">
                    D{die.size} {die.total - die.spent}/{die.total}
                  </span>
                }
                onDecrease={() => {
                  const next = spendHitDie(spent(), die);
                  if (next) void sendHead({ spent_hit_dice: next });
                }}
                onIncrease={() => {
                  const next = restoreHitDie(spent(), die);
                  if (next) void sendHead({ spent_hit_dice: next });
                }}
              />
            )}
          </For>
        </div>
      </div>
    </section>
  );
}
