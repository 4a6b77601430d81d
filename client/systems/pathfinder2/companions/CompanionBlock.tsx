import { createMemo, createSignal, Show } from 'solid-js';
import { isSuccessReply, type Reply, replyErrors } from '../../../core/api';
import { useSession } from '../../../core/session';
import type { DiceOperations } from '../../../dice/roller';
import { useLocalization } from '../../../i18n/Localization';
import { onKeyChange } from '../../../sheet/keyChange';
import { flipped, isObject } from '../../../sheet/record';
import type { BlockDefinition, BlockProps } from '../../../sheet/types';
import { useNotices } from '../../../ui/Notices';
import { HealthRow } from '../combat/HealthRow';
import { applyHealthChange } from '../combat/health';
import { StatsRow } from '../combat/StatsRow';
import { AnimalParts } from './AnimalParts';
import {
  changeCompanion,
  createCompanion,
  deleteCompanion,
  fetchPetFeats,
  loadCompanion,
  matureAnimal,
} from './api';
import { CompanionChecks } from './CompanionChecks';
import { CompanionHeader, type HeaderChange } from './CompanionHeader';
import { CreationForm } from './CreationForm';
import { type CompanionType, creationKind, loadOutcome, readCompanion, readPetFeats } from './model';
import { PetFeats } from './PetFeats';
import { useCompanionTexts } from './texts';
import '../../../sheet/systemBlocks.css';
import '../../dnd/dnd.css';
import './companions.css';

type RawRecord = Record<string, unknown>;

const segments: Record<CompanionType, string> = { pet: 'companions', animal: 'animals' };

/** Whether the character may keep a companion of this type at all. */
export function allowsCompanion(character: BlockProps['character'], type: CompanionType): boolean {
  return type === 'pet'
    ? character.can_have_pet === true || character.can_have_familiar === true
    : character.can_have_animal === true;
}

/**
 * A pet or familiar (`pet`) or an animal companion (`animal`): the creation form while there is
 * none, else its card. The companion's numbers are the service's; only hit points change here.
 */
export function CompanionBlock(props: BlockProps<DiceOperations> & { type: CompanionType }) {
  const { t, locale } = useLocalization();
  const texts = useCompanionTexts();
  const { state } = useSession();
  const { renderAlerts } = useNotices();
  const member = () => props.type;
  const address = () => ({
    provider: props.character.provider,
    characterId: props.character.id,
    segment: segments[props.type],
  });

  // undefined while loading or after a failed load, null when the character has none.
  const [record, setRecord] = createSignal<RawRecord | null | undefined>(undefined);
  const [feats, setFeats] = createSignal<Reply>({});
  // Every load starts a new generation; replies of an older one belong to another character.
  let generation = 0;

  const companion = createMemo(() => {
    const raw = record();
    return raw ? readCompanion(raw, props.type, locale()) : undefined;
  });
  const petFeats = createMemo(() => readPetFeats(feats(), locale()));

  const fail = (reply: Reply) => {
    renderAlerts(replyErrors(reply));
  };
  const replyRecord = (reply: Reply): RawRecord | undefined => {
    const value = reply[member()];
    return isObject(value) ? value : undefined;
  };

  const load = async () => {
    generation += 1;
    const own = generation;
    setRecord(undefined);
    setFeats({});
    if (!allowsCompanion(props.character, props.type)) return;
    const [loaded, featsReply] = await Promise.all([
      loadCompanion(state.accessToken, address()),
      props.type === 'pet' ? fetchPetFeats(state.accessToken, props.character.provider) : Promise.resolve({}),
    ]);
    if (own !== generation) return;
    const outcome = loadOutcome(loaded.status, loaded.reply, member());
    if (outcome.kind === 'failure') renderAlerts(outcome.errors);
    else setRecord(outcome.kind === 'companion' ? outcome.record : null);
    if (!isSuccessReply(featsReply)) fail(featsReply);
    else setFeats(featsReply);
  };

  onKeyChange(
    () => `${String(props.character.id)}:${allowsCompanion(props.character, props.type)}`,
    () => void load(),
  );

  const create = async (name: string, kind: string) => {
    const own = generation;
    const reply = await createCompanion(state.accessToken, address(), {
      name,
      caption: '',
      kind: creationKind(props.type, kind, props.character),
    });
    if (own !== generation) return;
    const created = replyRecord(reply);
    if (!isSuccessReply(reply) || !created) return fail(reply);
    setRecord(created);
  };

  /** Replaces the shown companion with the reply's; false when the service refused. */
  const applyReply = (reply: Reply, own: number) => {
    if (own !== generation) return false;
    const changed = replyRecord(reply);
    if (!isSuccessReply(reply) || !changed) {
      fail(reply);
      return false;
    }
    setRecord(changed);
    return true;
  };

  const saveHeader = async (change: HeaderChange) => {
    const own = generation;
    const form = new FormData();
    if (change.name !== undefined) form.append('name', change.name);
    if (change.caption !== undefined) form.append('caption', change.caption);
    if (change.file) form.append('file', change.file);
    return applyReply(await changeCompanion(state.accessToken, address(), form), own);
  };

  const remove = async () => {
    const own = generation;
    const reply = await deleteCompanion(state.accessToken, address());
    if (own !== generation) return;
    if (!isSuccessReply(reply)) return fail(reply);
    setRecord(null);
  };

  const mature = async () => {
    const own = generation;
    applyReply(await matureAnimal(state.accessToken, props.character.provider, props.character.id), own);
  };

  /**
   * Hit points show at once; should the service refuse them, the earlier values come back, unless
   * a later change has already replaced what this one wrote.
   */
  const storeHitPoints = async (next: { health: number; health_temp: number }) => {
    const current = record();
    if (!current) return;
    const own = generation;
    const previous = { health: current.health, health_temp: current.health_temp };
    setRecord({ ...current, ...next });
    const reply = await changeCompanion(state.accessToken, address(), {
      [member()]: { data: next },
      only_head: true,
    });
    if (isSuccessReply(reply) || own !== generation) return;
    fail(reply);
    const shown = record();
    if (shown && shown.health === next.health && shown.health_temp === next.health_temp) {
      setRecord({ ...shown, ...previous });
    }
  };

  const hitPoints = () => {
    const shown = companion();
    return { current: shown?.health ?? 0, max: shown?.healthMax ?? 0, temp: shown?.healthTemp ?? 0 };
  };

  const changeHealth = (direction: -1 | 1, amount: string) => {
    const next = applyHealthChange(hitPoints(), direction, amount);
    if (next) void storeHitPoints({ health: next.current, health_temp: next.temp });
  };

  const changeTemp = (delta: -1 | 1) => {
    const { current, temp } = hitPoints();
    const next = Math.max(0, temp + delta);
    if (next !== temp) void storeHitPoints({ health: current, health_temp: next });
  };

  const toggleFeat = async (slug: string) => {
    const shown = companion();
    if (!shown) return;
    const own = generation;
    const reply = await changeCompanion(state.accessToken, address(), {
      [member()]: { data: { selected_feats: flipped(shown.selectedFeats, slug) } },
    });
    if (applyReply(reply, own)) await props.onReloadCharacter();
  };

  const featsOf = (origin: string) => petFeats().filter((feat) => feat.origin === origin);

  return (
    <section
      class="pf2-companion"
      aria-label={props.type === 'pet' ? texts().petTitle : texts().animalTitle}
      data-companion={props.type}
    >
      <Show when={record() === null}>
        <CreationForm type={props.type} onCreate={create} />
      </Show>
      <Show when={companion()}>
        {(shown) => (
          <>
            <CompanionHeader
              type={props.type}
              companion={shown()}
              onSave={saveHeader}
              onRemove={remove}
              onMature={mature}
            />
            <StatsRow
              armorClass={shown().armorClass}
              classDc={null}
              perception={shown().perception}
              speed={shown().speed}
              speeds={shown().speeds}
              onPerception={() =>
                props.dice.openD20Test('/check initiative empty', t('terms.perception'), shown().perception)
              }
            />
            <HealthRow
              current={shown().health}
              max={shown().healthMax}
              temp={shown().healthTemp}
              onHealth={changeHealth}
              onTemp={changeTemp}
            />
            <Show when={props.type === 'animal'}>
              <AnimalParts companion={shown()} dice={props.dice} />
            </Show>
            <CompanionChecks companion={shown()} dice={props.dice} />
            <Show when={props.type === 'pet'}>
              <PetFeats
                title={texts().petFeats}
                feats={featsOf('pet')}
                selected={shown().selectedFeats}
                onToggle={toggleFeat}
              />
              <Show when={props.character.can_have_familiar === true}>
                <PetFeats
                  title={texts().familiarFeats}
                  feats={featsOf('familiar')}
                  selected={shown().selectedFeats}
                  onToggle={toggleFeat}
                />
              </Show>
            </Show>
          </>
        )}
      </Show>
    </section>
  );
}

/** The block of the `companion` (pet) or `animalCompanion` (animal) tab. */
export function companionBlock(type: CompanionType): BlockDefinition<DiceOperations> {
  return {
    key: 'Pathfinder2Companion',
    component: (props: BlockProps<DiceOperations>) => <CompanionBlock {...props} type={type} />,
  };
}
