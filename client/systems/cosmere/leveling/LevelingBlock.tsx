import { createEffect, createResource, createSignal, For, on, Show } from 'solid-js';
import { isSuccessReply, replyErrors } from '../../../core/api';
import { useSession } from '../../../core/session';
import { useLocalization } from '../../../i18n/Localization';
import { flipped } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { replyCharacter, useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { Button } from '../../../ui/Button';
import { Collapsible } from '../../../ui/Collapsible';
import { useNotices } from '../../../ui/Notices';
import { TextArea } from '../../../ui/TextArea';
import { TextInput } from '../../../ui/TextInput';
import { Toggle } from '../../../ui/Toggle';
import { referenceName } from '../../reference';
import {
  fetchItemCatalogue,
  fetchTalents,
  giveUpTalent,
  type TalentNode,
  type TalentTrees,
  takeTalent,
} from '../api';
import { isObject, numberOf, objectsOf, stringsOf, textOf } from '../record';
import { cosmereReference } from '../reference';
import { useCosmereTexts } from '../texts';
import { hasSelectedChild, Talents } from './Talents';

/** The level-up button stays off this long after a reply, so a double press cannot level twice. */
const levelUpLock = 3000;

interface CatalogueEntry {
  slug: string;
  name: string;
  kind: string;
}

/** A general expertise is kept only with a name of 1–50 and a description of 1–500 characters. */
export const validExpertise = (name: string, desc: string) =>
  name.length >= 1 && name.length <= 50 && desc.length >= 1 && desc.length <= 500;

function catalogueOf(items: readonly unknown[] | undefined, kind: string): CatalogueEntry[] {
  return (items ?? [])
    .filter(isObject)
    .filter((item) => item.kind === kind && typeof item.slug === 'string')
    .map((item) => ({ slug: textOf(item.slug), name: textOf(item.name), kind }))
    .sort((a, b) => a.name.localeCompare(b.name));
}

export function LevelingBlock(props: BlockProps) {
  const texts = useCosmereTexts();
  const { locale } = useLocalization();
  const { state } = useSession();
  const { renderNotice, renderAlert, renderAlerts } = useNotices();
  const update = useCharacterUpdate(() => props.character);
  const [levelLocked, setLevelLocked] = createSignal(false);
  const [formOpen, setFormOpen] = createSignal(false);
  const [newName, setNewName] = createSignal('');
  const [newDesc, setNewDesc] = createSignal('');

  const [catalogue] = createResource(
    () => String(props.character.id),
    async () => {
      const reply = await fetchItemCatalogue(state.accessToken);
      return isSuccessReply(reply) && Array.isArray(reply.items) ? reply.items : undefined;
    },
  );
  const [talents, { refetch: refetchTalents }] = createResource(
    () => String(props.character.id),
    async (id) => {
      const reply = await fetchTalents(state.accessToken, id);
      if (!isSuccessReply(reply) || !('feats' in reply) || !reply.feats) return undefined;
      return { trees: reply.feats as TalentTrees, count: Number(reply.selected_talents_count ?? 0) };
    },
  );
  createEffect(
    on(
      () => props.character.id,
      () => setFormOpen(false),
      { defer: true },
    ),
  );

  const expertises = () => (isObject(props.character.expertises) ? props.character.expertises : {});
  const listOf = (key: string) => stringsOf(expertises()[key]);
  const custom = () =>
    objectsOf(props.character.custom_expertises).map((entry) => ({
      name: textOf(entry.name),
      desc: textOf(entry.desc),
    }));

  const fullUpdate = async (fields: Record<string, unknown>) => {
    const reply = await update(fields, { alert: true });
    const record = replyCharacter(reply);
    if (!record) return false;
    props.onReplaceCharacter(record);
    renderNotice(texts().characterUpdated);
    return true;
  };

  const levelUp = async () => {
    if (levelLocked()) return;
    setLevelLocked(true);
    await fullUpdate({ level: numberOf(props.character.level, 1) + 1 });
    setTimeout(() => setLevelLocked(false), levelUpLock);
  };

  const tick = (key: string, value: string) => {
    const next = { weapon: listOf('weapon'), armor: listOf('armor'), culture: listOf('culture') };
    next[key as keyof typeof next] = flipped(listOf(key), value);
    void fullUpdate({ expertises: next });
  };

  const saveCustom = async (list: { name: string; desc: string }[]) => {
    const reply = await update({ custom_expertises: list }, { onlyHead: true, alert: true });
    if (!reply) return;
    props.onReplaceCharacter({ custom_expertises: list });
    renderNotice(texts().characterUpdated);
    setFormOpen(false);
    setNewName('');
    setNewDesc('');
  };

  const toggleTalent = async (node: TalentNode) => {
    if (node.selected && hasSelectedChild(node)) {
      renderAlert(texts().nestedTalents);
      return;
    }
    const reply = node.selected
      ? await giveUpTalent(state.accessToken, props.character.id, node.id)
      : await takeTalent(state.accessToken, props.character.id, node.id);
    if (!isSuccessReply(reply)) {
      renderAlerts(replyErrors(reply));
      return;
    }
    await props.onReloadCharacter();
    await refetchTalents();
  };

  const checkboxes = (key: 'weapon' | 'armor', kind: string) => (
    <For each={catalogueOf(catalogue(), kind)}>
      {(item) => (
        <Toggle
          label={item.name}
          checked={listOf(key).includes(item.slug)}
          onToggle={() => tick(key, item.slug)}
        />
      )}
    </For>
  );

  return (
    <section class="dnd-block cosmere-leveling" aria-label={texts().levelUp}>
      <div class="cosmere-level">
        <Button size="small" disabled={levelLocked()} onClick={levelUp}>
          {texts().levelUp}
        </Button>
        <span>
          {numberOf(props.character.level, 1)} {texts().level}
        </span>
      </div>
      <Show when={catalogue()}>
        <Collapsible title={texts().expertises}>
          <h3>{texts().weapon}</h3>
          <div class="cosmere-checks">{checkboxes('weapon', 'weapon')}</div>
          <h3>{texts().armor}</h3>
          <div class="cosmere-checks">{checkboxes('armor', 'armor')}</div>
          <h3>{texts().culture}</h3>
          <div class="cosmere-checks">
            <For each={Object.keys(cosmereReference.cultures)}>
              {(key) => (
                <Toggle
                  label={referenceName(cosmereReference.cultures, key, locale()) ?? key}
                  checked={listOf('culture').includes(key)}
                  onToggle={() => tick('culture', key)}
                />
              )}
            </For>
          </div>
          <h3>{texts().general}</h3>
          <For each={custom()}>
            {(entry, index) => (
              <div class="cosmere-expertise">
                <strong>{entry.name}</strong>
                <p>{entry.desc}</p>
                <button
                  type="button"
                  class="cosmere-remove"
                  aria-label={`${texts().remove} ${entry.name}`}
                  onClick={() => void saveCustom(custom().filter((_, i) => i !== index()))}
                >
                  ×
                </button>
              </div>
            )}
          </For>
          <Show
            when={formOpen()}
            fallback={
              <Button size="small" variant="outlined" onClick={() => setFormOpen(true)}>
                {texts().addExpertise}
              </Button>
            }
          >
            <TextInput label={texts().expertiseName} value={newName()} onInput={setNewName} />
            <TextArea label={texts().expertiseDescription} rows={3} value={newDesc()} onChange={setNewDesc} />
            <Button
              size="small"
              onClick={() => {
                if (validExpertise(newName(), newDesc()))
                  void saveCustom([...custom(), { name: newName(), desc: newDesc() }]);
              }}
            >
              {texts().addExpertise}
            </Button>
          </Show>
        </Collapsible>
      </Show>
      <Show when={talents()}>
        {(loaded) => (
          <Talents
            trees={loaded().trees}
            selectedCount={loaded().count}
            talentPoints={numberOf(props.character.talent_points)}
            ancestry={textOf(props.character.ancestry)}
            onToggle={(node) => void toggleTalent(node)}
          />
        )}
      </Show>
    </section>
  );
}
