import { createSignal, For, Show } from 'solid-js';
import { checkAttack, checkSkill, type DieLabel } from '../../bot/commands';
import { isSuccessReply } from '../../core/api';
import { useSession } from '../../core/session';
import { DieFace } from '../../dice/DieFace';
import { useLocalization } from '../../i18n/Localization';
import { systemLocale } from '../../i18n/locales';
import { type LocalizedText, localized } from '../../i18n/localized';
import { IconButton } from '../../ui/Button';
import { createModal } from '../../ui/Modal';
import { Select } from '../../ui/Select';
import { signedModifier } from '../../ui/signedModifier';
import type { CharacterRecord } from '../types';
import { fetchTagText } from './api';
import { damageDice } from './attackDice';
import {
  type DistanceMode,
  defaultDistanceMode,
  distanceModes,
  formatDistance,
  rangeFeet,
  readDistanceMode,
  writeDistanceMode,
} from './distance';
import { GearIcon } from './icons';
import { resourcesTexts } from './texts';
import '../notes/blocks.css';
import { idKey, onKeyChange } from '../keyChange';

export interface Attack {
  id?: string | number;
  name: string;
  slug?: string;
  kind?: string;
  ready_to_use?: boolean;
  attack_bonus?: number;
  thrown_attack_bonus?: number | null;
  damage?: string | number;
  damage_bonus?: number;
  distance?: string | number | null;
  range?: string | number | null;
  trait?: string;
  tags?: Readonly<Record<string, string>> | null;
  features?: ReadonlyArray<string | LocalizedText>;
  notes?: string | null;
  attacks?: number;
}

export interface AttacksPanelProps {
  character: CharacterRecord;
  /** Daggerheart hands its duality openers in under these two names. */
  openD20Test?: (command: string, title: string | undefined, bonus: number) => void;
  openD20Attack?: (
    command: string,
    title: string | undefined,
    bonus: number,
    dices: readonly DieLabel[],
    damageBonus: number,
  ) => void;
  openAttackRoll?: (
    command: string,
    title: string,
    target: number,
    expertise: number,
    combatDice: number,
    weaponId: string | number,
  ) => void;
  openCthulhuTest?: (command: string, title: string | undefined, target: number | null | undefined) => void;
  /** Daggerheart: the traits, for their short names. */
  traits?: Readonly<Record<string, { readonly shortName: LocalizedText }>>;
}

const isObject = (value: unknown): value is Record<string, unknown> =>
  value !== null && typeof value === 'object' && !Array.isArray(value);

function readAttacks(value: unknown): Attack[] {
  if (!Array.isArray(value)) return [];
  return value.filter((entry): entry is Attack => isObject(entry) && typeof entry.name === 'string');
}

const number = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

interface FalloutSkill {
  slug: string;
  modifier: number;
  attribute_modifier: number;
  expertise?: boolean;
}

function falloutSkill(character: CharacterRecord, key: string | undefined): FalloutSkill | undefined {
  if (key === undefined || !Array.isArray(character.skills)) return undefined;
  const found = character.skills.find((skill: unknown) => isObject(skill) && skill.slug === key);
  return isObject(found) ? (found as unknown as FalloutSkill) : undefined;
}

/** The character's weapons and strikes with their rolls, damage, range and tags. */
export function AttacksPanel(props: AttacksPanelProps) {
  const { state } = useSession();
  const { locale } = useLocalization();
  const texts = () => localized(resourcesTexts, locale());
  const provider = () => props.character.provider;
  const attacks = () => readAttacks(props.character.attacks);
  const ready = () => attacks().filter((attack) => attack.ready_to_use === true);
  const reserve = () => attacks().filter((attack) => attack.ready_to_use !== true);

  const [mode, setMode] = createSignal<DistanceMode | undefined>();
  const [settingsOpen, setSettingsOpen] = createSignal(false);
  onKeyChange(
    idKey(() => props.character),
    async () => {
      const wanted = provider();
      const stored = await readDistanceMode(wanted);
      if (wanted === provider()) setMode(stored);
    },
  );
  const activeMode = () => mode() ?? defaultDistanceMode(provider());
  const chooseMode = (next: string | null) => {
    if (next === null || !distanceModes.includes(next as DistanceMode)) return;
    setMode(next as DistanceMode);
    void writeDistanceMode(provider(), next as DistanceMode);
  };
  const modeItems = () => {
    const items: Record<string, string> = {};
    if (provider() === 'daggerheart') items.narrative = texts().narrative;
    items.showSquares = texts().showSquares;
    items.imperial = texts().imperial;
    items.metric = texts().metric;
    return items;
  };

  const bandLabel = (band: string) =>
    (
      ({
        melee: texts().melee,
        'very close': texts().veryClose,
        close: texts().close,
        far: texts().far,
        'very far': texts().veryFar,
      }) as Record<string, string>
    )[band] ?? band;

  const rangeText = (attack: Attack) => {
    const range = attack.distance ?? attack.range;
    const current = activeMode();
    if (provider() === 'daggerheart' && current === 'narrative') {
      return range === undefined || range === null ? '' : bandLabel(String(range));
    }
    return formatDistance(rangeFeet(provider(), range), current === 'narrative' ? 'showSquares' : current);
  };

  const traitShortName = (trait: string) => {
    const entry = props.traits && Object.hasOwn(props.traits, trait) ? props.traits[trait] : undefined;
    return entry
      ? localized(entry.shortName, systemLocale(locale(), state.providerLocales, provider()))
      : trait;
  };

  const roll = (attack: Attack, bonus: number) => {
    const dice = damageDice(attack.damage);
    const command = checkAttack(attack.name);
    if (dice.length > 0)
      props.openD20Attack?.(command, attack.name, bonus, dice, number(attack.damage_bonus));
    else props.openD20Test?.(command, attack.name, bonus);
  };

  const tagModal = createModal();
  const [tag, setTag] = createSignal<{ label: string; text: string } | undefined>();
  const openTag = async (key: string, label: string) => {
    const reply = await fetchTagText(state.accessToken, provider(), key);
    // No dialog when the text cannot be had.
    if (!isSuccessReply(reply) || typeof reply.value !== 'string') return;
    setTag({ label, text: reply.value });
    tagModal.openModal();
  };

  const featureText = (attack: Attack) =>
    (attack.features ?? []).map((feature) =>
      typeof feature === 'string' ? feature : localized(feature, locale()),
    );

  const row = (attack: Attack) => (
    <div class="block-card attack" data-attack={attack.name}>
      <div class="block-row attack-main">
        <span class="attack-name">{attack.name}</span>
        <Show
          when={provider() === 'fallout'}
          fallback={
            <Show when={provider() === 'cthulhu7'} fallback={d20Part(attack)}>
              {cthulhuPart(attack)}
            </Show>
          }
        >
          {falloutPart(attack)}
        </Show>
      </div>
      <Show
        when={attack.tags && Object.keys(attack.tags).length > 0 && provider() !== 'daggerheart'}
        fallback={
          <Show when={featureText(attack).length > 0}>
            <p class="attack-features">{featureText(attack).join(', ')}</p>
          </Show>
        }
      >
        <div class="block-row attack-tags">
          <For each={Object.entries(attack.tags ?? {})}>
            {([key, label]) => (
              <button type="button" class="chip" onClick={() => openTag(key, label)}>
                {label}
              </button>
            )}
          </For>
        </div>
      </Show>
      <Show when={attack.notes}>
        <p class="attack-notes">{attack.notes}</p>
      </Show>
    </div>
  );

  const d20Part = (attack: Attack) => (
    <>
      <Show when={provider() === 'daggerheart' && attack.trait}>
        <span class="attack-trait">{traitShortName(attack.trait ?? '')}</span>
      </Show>
      <DieFace
        text={signedModifier(number(attack.attack_bonus))}
        label={`${attack.name} ${signedModifier(number(attack.attack_bonus))}`}
        onClick={() => roll(attack, number(attack.attack_bonus))}
      />
      <Show when={typeof attack.thrown_attack_bonus === 'number'}>
        <span>/</span>
        <DieFace
          text={signedModifier(number(attack.thrown_attack_bonus))}
          label={`${attack.name} ${signedModifier(number(attack.thrown_attack_bonus))}`}
          onClick={() => roll(attack, number(attack.thrown_attack_bonus))}
        />
      </Show>
      <span class="attack-damage">
        {`${attack.damage ?? ''}${number(attack.damage_bonus) !== 0 ? signedModifier(number(attack.damage_bonus)) : ''}`}
      </span>
      <span class="attack-range">{rangeText(attack)}</span>
    </>
  );

  const falloutPart = (attack: Attack) => {
    const skill = () => falloutSkill(props.character, attack.kind);
    const band = () =>
      (
        ({ close: texts().falloutClose, medium: texts().falloutMedium, long: texts().falloutLong }) as Record<
          string,
          string
        >
      )[String(attack.distance ?? attack.range ?? '')] ?? '';
    return (
      <>
        <Show when={skill()}>
          {(found) => {
            const total = () => number(found().modifier) + number(found().attribute_modifier);
            return (
              <DieFace
                text={total()}
                label={`${attack.name} ${total()}`}
                onClick={() =>
                  props.openAttackRoll?.(
                    checkSkill(attack.name),
                    attack.name,
                    total(),
                    found().expertise ? number(found().modifier) : 1,
                    number(attack.damage),
                    attack.id ?? '',
                  )
                }
              />
            );
          }}
        </Show>
        <DieFace type="D6" text={String(attack.damage ?? '')} />
        <span class="attack-range">{band()}</span>
      </>
    );
  };

  const cthulhuPart = (attack: Attack) => (
    <>
      <DieFace
        type="D10"
        text={number(attack.attack_bonus)}
        label={`${attack.name} ${number(attack.attack_bonus)}`}
        onClick={() =>
          props.openCthulhuTest?.(checkSkill(attack.slug ?? ''), attack.name, number(attack.attack_bonus))
        }
      />
      <span class="attack-damage">
        {`${attack.damage ?? ''}${attack.damage_bonus ? `+${attack.damage_bonus}` : ''}`}
      </span>
      <span class="attack-range">{attack.distance ?? ''}</span>
      <span>{`${texts().attacksPerRound} ${attack.attacks ?? ''}`}</span>
    </>
  );

  return (
    <section class="attacks-panel block-list" aria-label={texts().attacks}>
      <Show when={provider() !== 'cthulhu7'}>
        <div class="block-row attacks-settings">
          <IconButton
            icon={<GearIcon />}
            label={texts().distanceSettings}
            active={settingsOpen()}
            onClick={() => setSettingsOpen(!settingsOpen())}
          />
          <Show when={settingsOpen()}>
            <Select
              label={texts().distanceSettings}
              items={modeItems()}
              selectedValue={activeMode()}
              onSelect={chooseMode}
            />
          </Show>
        </div>
      </Show>
      <Show when={ready().length > 0}>
        <h3 class="block-heading">{texts().readyToUse}</h3>
        <For each={ready()}>{row}</For>
      </Show>
      <Show when={reserve().length > 0}>
        <h3 class="block-heading">{texts().reserve}</h3>
        <For each={reserve()}>{row}</For>
      </Show>
      <tagModal.Modal label={tag()?.label ?? ''}>
        <h3>{tag()?.label}</h3>
        <p class="tag-text">{tag()?.text}</p>
      </tagModal.Modal>
    </section>
  );
}
