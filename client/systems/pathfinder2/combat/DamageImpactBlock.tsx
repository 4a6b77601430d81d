import { createEffect, createSignal, For, on, Show } from 'solid-js';
import { createCharacterId } from '../../../sheet/characterId';
import { isObject } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { replyCharacter, useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { Button, IconButton } from '../../../ui/Button';
import { EditFrame } from '../../../ui/EditFrame';
import { CrossIcon } from '../../../ui/icons';
import { Select } from '../../../ui/Select';
import { TextInput } from '../../../ui/TextInput';
import {
  type AddRow,
  type DamageReduction,
  type DamageType,
  damageReductionOf,
  damageTypes,
  emptyAddRow,
  freeDamageTypes,
  type ImpactKind,
  impactKinds,
  totalImpactsOf,
  withAddedImpact,
  withoutImpact,
} from './damageImpact';
import { usePathfinder2CombatTexts } from './texts';

/** Immunities, weaknesses and resistances: the character's own are edited, all combined are shown. */
export function DamageImpactBlock(props: Pick<BlockProps, 'character' | 'onReplaceCharacter'>) {
  const characterId = createCharacterId(props);
  const texts = usePathfinder2CombatTexts();
  const update = useCharacterUpdate(() => props.character);
  const [editMode, setEditMode] = createSignal(false);
  const [working, setWorking] = createSignal<DamageReduction>(
    damageReductionOf(props.character.damage_reduction),
  );
  const [total, setTotal] = createSignal<unknown>(props.character.total_damage_reduction);
  const [row, setRow] = createSignal<AddRow>(emptyAddRow());

  const reset = () => {
    setWorking(damageReductionOf(props.character.damage_reduction));
    setRow(emptyAddRow());
  };

  createEffect(
    on(
      characterId,
      () => {
        reset();
        setTotal(props.character.total_damage_reduction);
        setEditMode(false);
      },
      { defer: true },
    ),
  );

  // A type this client does not know yet still shows, by its key.
  const damageName = (type: string) =>
    (damageTypes as readonly string[]).includes(type) ? texts()[type as DamageType] : type;
  const kindName = (kind: ImpactKind) => texts()[kind];

  const totalLine = (type: string, impact: ReturnType<typeof totalImpactsOf>[number][1]) => {
    const parts: string[] = [];
    if (impact.immune) parts.push(texts().immune);
    if (impact.weakness) parts.push(`${texts().weakness} ${impact.weakness}`);
    if (impact.resistance) parts.push(`${texts().resistance} ${impact.resistance}`);
    return `${damageName(type)} - ${parts.join(', ')}`;
  };

  const entries = () =>
    impactKinds.flatMap((kind) =>
      Object.entries(working()[kind]).map(([type, value]) => ({ kind, type, value })),
    );

  const save = async () => {
    const reply = await update({ damage_reduction: working() }, { alert: true });
    if (!reply) return;
    const record = replyCharacter(reply) ?? {};
    // Both members are taken: the working copy must follow what the service stored, or the
    // next save would send back entries it dropped.
    const merged: Record<string, unknown> = {};
    if (isObject(record.damage_reduction)) merged.damage_reduction = record.damage_reduction;
    if (isObject(record.total_damage_reduction))
      merged.total_damage_reduction = record.total_damage_reduction;
    props.onReplaceCharacter(merged);
    setTotal(merged.total_damage_reduction ?? total());
    setWorking(damageReductionOf(merged.damage_reduction ?? working()));
    setRow(emptyAddRow());
    setEditMode(false);
  };

  const kindItems = () => Object.fromEntries(impactKinds.map((kind) => [kind, kindName(kind)]));
  const typeItems = () =>
    Object.fromEntries(freeDamageTypes(working(), row().kind).map((type) => [type, damageName(type)]));

  return (
    <section class="dnd-block pf2-damage-impact" aria-label={texts().damageImpact}>
      <h2 class="dnd-block-title">{texts().damageImpact}</h2>
      <EditFrame
        editMode={editMode()}
        onEnter={() => {
          reset();
          setEditMode(true);
        }}
        onCancel={() => {
          reset();
          setEditMode(false);
        }}
        onSave={save}
      >
        <Show
          when={editMode()}
          fallback={
            <ul class="pf2-impact-list">
              <For each={totalImpactsOf(total())}>
                {([type, impact]) => <li>{totalLine(type, impact)}</li>}
              </For>
            </ul>
          }
        >
          <ul class="pf2-impact-list">
            <For each={entries()}>
              {(entry) => (
                <li class="pf2-impact-entry">
                  <IconButton
                    icon={<CrossIcon />}
                    label={`${texts().remove}: ${kindName(entry.kind)} ${damageName(entry.type)}`}
                    onClick={() => setWorking(withoutImpact(working(), entry.kind, entry.type))}
                  />
                  <span>
                    {kindName(entry.kind)} {damageName(entry.type)}
                    {entry.kind === 'immune' ? '' : ` ${entry.value}`}
                  </span>
                </li>
              )}
            </For>
          </ul>
          <div class="pf2-impact-add">
            <Select
              label={texts().impact}
              items={kindItems()}
              selectedValue={row().kind}
              onSelect={(kind) => setRow({ ...emptyAddRow(), kind: kind as ImpactKind | null })}
            />
            <Select
              label={texts().damageType}
              items={typeItems()}
              selectedValue={row().type}
              onSelect={(type) => setRow({ ...row(), type })}
            />
            <Show when={row().kind !== 'immune'}>
              <TextInput
                size="small"
                kind="numeric"
                label={texts().value}
                value={String(row().value)}
                onInput={(text) => setRow({ ...row(), value: Number.parseInt(text, 10) || 0 })}
              />
            </Show>
            <Button
              variant="outlined"
              size="small"
              aria-label={`${texts().add} +`}
              onClick={() => {
                const next = withAddedImpact(working(), row());
                if (!next) return;
                setWorking(next);
                setRow(emptyAddRow());
              }}
            >
              +
            </Button>
          </div>
        </Show>
      </EditFrame>
    </section>
  );
}
