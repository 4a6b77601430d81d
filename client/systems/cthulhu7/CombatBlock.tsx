import { createEffect, createSignal, on, Show } from 'solid-js';
import type { DiceOperations } from '../../dice/roller';
import { createCharacterId } from '../../sheet/characterId';
import { Stepper } from '../../sheet/controls/Stepper';
import { numberOf } from '../../sheet/record';
import { TargetDie } from '../../sheet/TargetDie';
import type { BlockProps } from '../../sheet/types';
import { useCharacterUpdate } from '../../sheet/useCharacterUpdate';
import { EditFrame } from '../../ui/EditFrame';
import { TextInput } from '../../ui/TextInput';
import { useCthulhuTexts } from './texts';

type Pool = 'sanity' | 'luck' | 'health' | 'magic';

/** Sanity, luck, speed, and the health and magic pools; the luck maximum is edited here. */
export function CombatBlock(props: BlockProps<DiceOperations>) {
  const characterId = createCharacterId(props);
  const texts = useCthulhuTexts();
  const update = useCharacterUpdate(() => props.character);
  const [editMode, setEditMode] = createSignal(false);
  const [luck, setLuck] = createSignal(String(numberOf(props.character.luck_max)));

  createEffect(
    on(
      characterId,
      () => {
        setLuck(String(numberOf(props.character.luck_max)));
        setEditMode(false);
      },
      { defer: true },
    ),
  );

  const current = (pool: Pool) => numberOf(props.character[pool]);
  const maximum = (pool: Pool) => numberOf(props.character[`${pool}_max`]);
  const change = async (pool: Pool, by: number) => {
    const next = current(pool) + by;
    if (next < 0 || next > maximum(pool)) return;
    const reply = await update({ [pool]: next }, { onlyHead: true, alert: true });
    if (reply) props.onReplaceCharacter({ [pool]: next });
  };

  const save = async () => {
    // The typed text goes out as a number: merged as text it would add up as text ("55" + 1).
    const value = Number.parseInt(luck(), 10);
    if (!Number.isFinite(value)) return;
    const fields = { luck_max: value, luck: value };
    const reply = await update(fields, { onlyHead: true, alert: true });
    if (!reply) return;
    props.onReplaceCharacter(fields);
    setEditMode(false);
  };

  const check = (pool: 'sanity' | 'luck', title: string) => (
    <div class="system-stat" data-pool={pool}>
      <span class="system-stat-name">{title}</span>
      <TargetDie
        value={current(pool)}
        label={`${texts().check}, ${title}`}
        onClick={() =>
          props.dice.openCthulhuTest(`/check attr ${pool}`, `${texts().check}, ${title}`, current(pool))
        }
      />
      <Stepper
        label={title}
        value=""
        onDecrease={() => change(pool, -1)}
        onIncrease={() => change(pool, 1)}
      />
    </div>
  );
  const counter = (pool: 'health' | 'magic', title: string) => (
    <div class="system-row" data-pool={pool}>
      <span class="system-row-name">{title}</span>
      <Stepper
        label={title}
        value={`${current(pool)} / ${maximum(pool)}`}
        onDecrease={() => change(pool, -1)}
        onIncrease={() => change(pool, 1)}
      />
    </div>
  );

  return (
    <section class="system-block cthulhu-combat" aria-label={texts().combat}>
      <EditFrame
        editMode={editMode()}
        onEnter={() => setEditMode(true)}
        onCancel={() => {
          setLuck(String(numberOf(props.character.luck_max)));
          setEditMode(false);
        }}
        onSave={save}
      >
        <Show
          when={editMode()}
          fallback={
            <>
              <div class="system-grid">
                {check('sanity', texts().sanity)}
                {check('luck', texts().luck)}
                <div class="system-stat" data-pool="speed">
                  <span class="system-stat-name">{texts().speed}</span>
                  <span class="system-stat-value">{numberOf(props.character.speed)}</span>
                </div>
              </div>
              {counter('health', texts().health)}
              {counter('magic', texts().magic)}
            </>
          }
        >
          <TextInput label={texts().luck} kind="numeric" value={luck()} onInput={setLuck} />
        </Show>
      </EditFrame>
    </section>
  );
}
