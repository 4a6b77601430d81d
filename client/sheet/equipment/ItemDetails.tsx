import { type JSX, Match, Show, Switch } from 'solid-js';
import { useSession } from '../../core/session';
import { useLocalization } from '../../i18n/Localization';
import { systemLocale } from '../../i18n/locales';
import { type LocalizedText, localized } from '../../i18n/localized';
import { daggerheartReference } from '../../systems/daggerheart/reference';
import { referenceName } from '../../systems/reference';
import { Markup } from '../../ui/Markup';
import { signedModifier } from '../../ui/signedModifier';
import { priceInCoins } from './prices';
import type { EquipmentTextKey } from './texts';
import type { CatalogueItem, ItemRecord } from './types';
import { useEquipmentTexts } from './useEquipmentTexts';

type Info = Readonly<Record<string, unknown>>;

const text = (value: unknown) =>
  typeof value === 'string' || typeof value === 'number' ? String(value) : '';
const isSet = (value: unknown) => value !== undefined && value !== null && value !== '';

function firstFeature(info: Info, locale: string): string {
  const features = info.features;
  if (!Array.isArray(features) || features.length === 0) return '';
  const first: unknown = features[0];
  if (typeof first === 'string') return first;
  if (first !== null && typeof first === 'object' && typeof (first as LocalizedText).en === 'string') {
    return localized(first as LocalizedText, locale);
  }
  return '';
}

const dndWeaponSkills: Readonly<Record<string, EquipmentTextKey>> = {
  light: 'lightSkill',
  martial: 'martialSkill',
};
const dndWeaponTypes: Readonly<Record<string, EquipmentTextKey>> = {
  melee: 'melee',
  thrown: 'thrown',
  range: 'range',
};
const dndDamageTypes: Readonly<Record<string, EquipmentTextKey>> = {
  bludge: 'bludgeoning',
  bludgeoning: 'bludgeoning',
  pierce: 'piercing',
  piercing: 'piercing',
  slash: 'slashing',
  slashing: 'slashing',
};
const dndCaptions: Readonly<Record<string, EquipmentTextKey>> = {
  reach: 'reach',
  heavy: 'heavy',
  '2handed': 'twoHandedCaption',
  two_handed: 'twoHandedCaption',
  finesse: 'finesse',
  light: 'light',
  versatile: 'versatile',
  reload: 'reload',
};
const dndArmorSkills: Readonly<Record<string, EquipmentTextKey>> = {
  light: 'lightArmor',
  medium: 'mediumArmor',
  heavy: 'heavyArmor',
};

/** The details dialog's body: the description, then what the item's system says about its kind. */
export function ItemDetails(props: {
  item: ItemRecord | CatalogueItem;
  description?: string;
  provider: string;
}) {
  const texts = useEquipmentTexts();
  const { locale } = useLocalization();
  const { state } = useSession();
  const info = (): Info => props.item.info ?? {};
  const label = (table: Readonly<Record<string, EquipmentTextKey>>, key: unknown) => {
    const entry = typeof key === 'string' && Object.hasOwn(table, key) ? table[key] : undefined;
    return entry ? texts()[entry] : text(key);
  };
  const price = () => {
    const coins = priceInCoins(Number(props.item.data?.price ?? 0));
    return `${coins.amount} ${texts()[coins.unit]}`;
  };
  const line = (title: string, value: JSX.Element) => (
    <p class="equipment-detail">
      {title}: {value}
    </p>
  );
  const weightAndPrice = () => (
    <>
      {line(texts().weight, text(props.item.data?.weight ?? 0))}
      {line(texts().price, price())}
    </>
  );
  const dhLocale = () => systemLocale(locale(), state.providerLocales, 'daggerheart');
  const dh = (table: 'traits' | 'ranges' | 'damageTypes', key: unknown) =>
    referenceName(daggerheartReference[table], typeof key === 'string' ? key : undefined, dhLocale()) ??
    text(key);
  const kind = () => props.item.kind;
  const isDnd = () => props.provider === 'dnd5' || props.provider === 'dnd2024';
  const thresholds = () => {
    const bonuses = info().bonuses as { thresholds?: { major?: unknown; severe?: unknown } } | undefined;
    return `${text(bonuses?.thresholds?.major)} / ${text(bonuses?.thresholds?.severe)}`;
  };
  const captions = () => {
    const caption = info().caption;
    if (caption === null || typeof caption !== 'object') return '';
    return Object.keys(caption)
      .map((key) => label(dndCaptions, key))
      .join(', ');
  };
  const damageBonus = () => Number(info().damage_bonus ?? 0);

  return (
    <div class="equipment-details">
      <Show when={props.description}>{(description) => <Markup html={description()} />}</Show>
      <Switch>
        <Match when={props.provider === 'daggerheart' && kind().endsWith(' weapon')}>
          <p class="equipment-detail">
            {`${kind() === 'primary weapon' ? texts().primaryWeapon : texts().secondaryWeapon}, ${texts().tier} ${text(info().tier)}`}
          </p>
          <p class="equipment-detail">
            <span class="equipment-burden">
              {Number(info().burden) === 1 ? texts().oneHanded : texts().twoHanded}
            </span>
            {`, ${dh('traits', info().trait)}, ${dh('ranges', info().range)}`}
          </p>
          <p class="equipment-detail">
            {`${text(info().damage)}${damageBonus() !== 0 ? signedModifier(damageBonus()) : ''} ${dh('damageTypes', info().damage_type)}`}
          </p>
          <p class="equipment-detail">{firstFeature(info(), locale())}</p>
        </Match>
        <Match when={props.provider === 'daggerheart' && kind() === 'armor'}>
          <p class="equipment-detail">{`${texts().armor}, ${texts().tier} ${text(info().tier)}`}</p>
          <p class="equipment-detail">{`${texts().thresholds} - ${thresholds()}`}</p>
          <p class="equipment-detail">{`${texts().armorScore} - ${text(info().base_score)}`}</p>
          <p class="equipment-detail">{firstFeature(info(), locale())}</p>
        </Match>
        <Match when={props.provider === 'daggerheart'}>
          <p class="equipment-detail">{firstFeature(info(), locale())}</p>
        </Match>
        <Match when={isDnd() && kind() === 'weapon'}>
          <p class="equipment-detail">
            {`${label(dndWeaponSkills, info().weapon_skill)}, ${label(dndWeaponTypes, info().type)}`}
          </p>
          {weightAndPrice()}
          {line(texts().damage, `${text(info().damage)} ${label(dndDamageTypes, info().damage_type)}`)}
          {line(texts().captions, captions())}
        </Match>
        <Match when={isDnd() && kind() === 'armor'}>
          <p class="equipment-detail">{label(dndArmorSkills, info().armor_skill)}</p>
          {weightAndPrice()}
          {line(texts().armorClass, text(info().ac))}
          <Show when={isSet(info().max_dex)}>
            {line(texts().maxDex, signedModifier(Number(info().max_dex)))}
          </Show>
          <Show when={isSet(info().str_req)}>{line(texts().strReq, text(info().str_req))}</Show>
          {line(texts().stealth, info().stealth === true ? '-' : texts().disadvantage)}
        </Match>
        <Match when={isDnd()}>{weightAndPrice()}</Match>
      </Switch>
    </div>
  );
}
