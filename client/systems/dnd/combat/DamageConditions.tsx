import { createEffect, For, on } from 'solid-js';
import { createStore, reconcile } from 'solid-js/store';
import { useLocalization } from '../../../i18n/Localization';
import { createCharacterId } from '../../../sheet/characterId';
import { flipped, isObject, stringsOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { Collapsible } from '../../../ui/Collapsible';
import { Toggle } from '../../../ui/Toggle';
import { useCombatTexts } from './texts';

export const damageTypes = [
  'bludge',
  'pierce',
  'slash',
  'acid',
  'cold',
  'fire',
  'force',
  'lighting',
  'necrotic',
  'poison',
  'psychic',
  'radiant',
  'thunder',
] as const;

const kinds = ['vulnerability', 'resistance', 'immunity'] as const;
type Kind = (typeof kinds)[number];
type Lists = Record<Kind, string[]>;

const listsOf = (value: unknown): Lists => {
  const source = isObject(value) ? value : {};
  return {
    vulnerability: stringsOf(source.vulnerability),
    resistance: stringsOf(source.resistance),
    immunity: stringsOf(source.immunity),
  };
};

/** Vulnerabilities, resistances and immunities; the local copy changes once the service agrees. */
export function DamageConditions(props: Pick<BlockProps, 'character'>) {
  const characterId = createCharacterId(props);
  const { t } = useLocalization();
  const texts = useCombatTexts();
  const update = useCharacterUpdate(() => props.character);
  const [lists, setLists] = createStore<Lists>(listsOf(props.character.resistances));

  createEffect(
    on(characterId, () => setLists(reconcile(listsOf(props.character.resistances))), { defer: true }),
  );

  const toggle = async (kind: Kind, type: string) => {
    const next: Lists = { ...lists, [kind]: flipped(lists[kind], type) };
    if (await update({ ...next }, { alert: true })) setLists(kind, next[kind]);
  };

  const heading: Record<Kind, () => string> = {
    vulnerability: () => t('character.vulnerability'),
    resistance: () => t('character.resistance'),
    immunity: () => t('character.immunity'),
  };

  return (
    <Collapsible title={t('character.damageConditions')}>
      <table class="dnd-table dnd-resistances">
        <thead>
          <tr>
            <th>{texts().damageType}</th>
            <For each={kinds}>{(kind) => <th>{heading[kind]()}</th>}</For>
          </tr>
        </thead>
        <tbody>
          <For each={damageTypes}>
            {(type) => (
              <tr data-damage={type}>
                <td>{t(`damage.${type}`)}</td>
                <For each={kinds}>
                  {(kind) => (
                    <td>
                      <Toggle
                        aria-label={`${t(`damage.${type}`)}: ${heading[kind]()}`}
                        checked={lists[kind].includes(type)}
                        onToggle={() => toggle(kind, type)}
                      />
                    </td>
                  )}
                </For>
              </tr>
            )}
          </For>
        </tbody>
      </table>
    </Collapsible>
  );
}
