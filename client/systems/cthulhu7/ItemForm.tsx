import { createSignal, Show } from 'solid-js';
import { isSuccessReply, replyErrors } from '../../core/api';
import { useSession } from '../../core/session';
import type { SelectingProps } from '../../sheet/equipment/types';
import { objectsOf, textOf } from '../../sheet/record';
import { Button } from '../../ui/Button';
import { useNotices } from '../../ui/Notices';
import { Select } from '../../ui/Select';
import { TextInput } from '../../ui/TextInput';
import { Toggle } from '../../ui/Toggle';
import { type LoadedItem, loadItem } from './api';
import { useCthulhuTexts } from './texts';

/** Call of Cthulhu has no catalogue: an item or weapon is described here and becomes the character's own. */
export function ItemForm(props: SelectingProps) {
  const texts = useCthulhuTexts();
  const { state } = useSession();
  const { renderNotice, renderAlerts } = useNotices();
  const [name, setName] = createSignal('');
  const [kind, setKind] = createSignal<'item' | 'weapon'>('item');
  const [skill, setSkill] = createSignal<string | null>(null);
  const [damage, setDamage] = createSignal('');
  const [distance, setDistance] = createSignal('');
  const [attacks, setAttacks] = createSignal('1');
  const [damageBonus, setDamageBonus] = createSignal(false);

  const skills = () =>
    Object.fromEntries(
      objectsOf((props.character as unknown as Record<string, unknown>).skills)
        .map((entry) => [textOf(entry.slug), textOf(entry.name)] as const)
        .sort((a, b) => a[1].localeCompare(b[1])),
    );

  const add = async () => {
    const weapon = kind() === 'weapon';
    const item: LoadedItem = { name: name(), kind: kind() };
    if (weapon) {
      item.info = {
        skill: skill() ?? '',
        damage: damage(),
        with_damage_bonus: damageBonus(),
        distance: distance(),
        attacks: attacks(),
      };
    }
    const reply = await loadItem(state.accessToken, props.character.id, item);
    if (!isSuccessReply(reply)) {
      renderAlerts(replyErrors(reply));
      return;
    }
    setName('');
    setKind('item');
    setSkill(null);
    setDamage('');
    setDistance('');
    setAttacks('1');
    setDamageBonus(false);
    renderNotice(texts().itemAdded);
    if (weapon) await props.onReloadCharacter();
    await props.onReloadItems();
  };

  return (
    <section class="system-block system-form cthulhu-item-form" aria-label={texts().addingItem}>
      <h2 class="system-title">{texts().addingItem}</h2>
      <TextInput label={texts().name} value={name()} onInput={setName} />
      <Select
        label={texts().kind}
        items={{ item: texts().item, weapon: texts().weapon }}
        selectedValue={kind()}
        onSelect={(key) => setKind(key === 'weapon' ? 'weapon' : 'item')}
      />
      <Show when={kind() === 'weapon'}>
        <Select
          label={texts().skill}
          items={skills()}
          selectedValue={skill()}
          onSelect={setSkill}
          searchable
        />
        <TextInput label={texts().damage} placeholder="1d10" value={damage()} onInput={setDamage} />
        <TextInput label={texts().distance} placeholder="50 m" value={distance()} onInput={setDistance} />
        <TextInput label={texts().attacks} kind="numeric" value={attacks()} onInput={setAttacks} />
        <Toggle
          checked={damageBonus()}
          label={texts().damageBonus}
          onToggle={() => setDamageBonus(!damageBonus())}
        />
      </Show>
      <div class="system-header">
        <Button busy onClick={add}>
          {texts().addItem}
        </Button>
        <Button variant="text" onClick={() => props.onBack()}>
          {texts().back}
        </Button>
      </div>
    </section>
  );
}
