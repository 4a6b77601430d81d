import { createSignal, For, type JSX, Show } from 'solid-js';
import { isSuccessReply, replyErrors } from '../../core/api';
import { useSession } from '../../core/session';
import { useLocalization } from '../../i18n/Localization';
import { localized } from '../../i18n/localized';
import { Button, IconButton } from '../../ui/Button';
import { PencilIcon } from '../../ui/icons';
import { useNotices } from '../../ui/Notices';
import { Select } from '../../ui/Select';
import { TextArea } from '../../ui/TextArea';
import { TextInput } from '../../ui/TextInput';
import type { CharacterRecord, MergeIntoCharacter } from '../types';
import {
  type CustomResource,
  changeCounter,
  changeCustomResource,
  createCustomResource,
  listCustomResources,
  readCounters,
  readCustomResource,
  removeCustomResource,
} from './api';
import { GearIcon, PlusIcon, TrashIcon } from './icons';
import { resourcesTexts } from './texts';
import '../notes/blocks.css';
import { idKey, onKeyChange } from '../keyChange';

/** Rest types whose resets a system's resources know. */
export const restTypes = (provider: string): string[] =>
  provider === 'daggerheart' ? ['short', 'long', 'session'] : ['short', 'long'];

/** The form keeps numbers as typed; they become integers when saved. */
interface ResourceDraft {
  id: string | number | null;
  name: string;
  description: string;
  max_value: string;
  reset_direction: string;
  resets: Record<string, string>;
}

const whole = (text: string) => {
  const value = Number.parseInt(text, 10);
  return Number.isFinite(value) ? value : 0;
};

export function draftToResource(draft: ResourceDraft): CustomResource {
  return {
    id: draft.id,
    name: draft.name,
    description: draft.description,
    max_value: whole(draft.max_value),
    reset_direction: whole(draft.reset_direction) === 1 ? 1 : 0,
    resets: Object.fromEntries(Object.entries(draft.resets).map(([rest, text]) => [rest, whole(text)])),
  };
}

/** Wraps a health block with the player's own limited resources and their counters. */
export function CustomResources(props: {
  character: CharacterRecord;
  onReplaceCharacter: MergeIntoCharacter;
  children?: JSX.Element;
}) {
  const { state } = useSession();
  const { locale } = useLocalization();
  const { renderAlerts } = useNotices();
  const texts = () => localized(resourcesTexts, locale());
  const counters = () => readCounters(props.character.resources);

  const [settings, setSettings] = createSignal(false);
  const [definitions, setDefinitions] = createSignal<CustomResource[] | undefined>();
  const [draft, setDraft] = createSignal<ResourceDraft | null>(null);

  onKeyChange(
    idKey(() => props.character),
    () => {
      setSettings(false);
      setDefinitions(undefined);
      setDraft(null);
    },
    { defer: true },
  );

  const openSettings = async () => {
    const next = !settings();
    setSettings(next);
    if (!next || definitions() !== undefined) return;
    const characterId = props.character.id;
    const reply = await listCustomResources(state.accessToken, characterId);
    if (characterId !== props.character.id || !isSuccessReply(reply)) return;
    const list = Array.isArray(reply.custom_resources) ? reply.custom_resources : [];
    setDefinitions(list.map(readCustomResource).filter((entry): entry is CustomResource => !!entry));
  };

  const step = async (counterId: string | number, delta: 1 | -1) => {
    const counter = counters().find((entry) => entry.id === counterId);
    if (!counter) return;
    const value = counter.value + delta;
    const reply = await changeCounter(state.accessToken, props.character.id, counter.id, value);
    if (!isSuccessReply(reply)) {
      renderAlerts(replyErrors(reply));
      return;
    }
    // The value the service now holds is the one sent; adding the step to whatever is shown
    // by now would count twice when two presses left before the first reply came back.
    props.onReplaceCharacter({
      resources: readCounters(props.character.resources).map((entry) =>
        entry.id === counter.id ? { ...entry, value } : entry,
      ),
    });
  };

  const newDraft = (): ResourceDraft => ({
    id: null,
    name: '',
    description: '',
    max_value: '1',
    reset_direction: '0',
    resets: Object.fromEntries(restTypes(props.character.provider).map((rest) => [rest, '1'])),
  });
  const editDraft = (resource: CustomResource): ResourceDraft => ({
    id: resource.id,
    name: resource.name,
    description: resource.description,
    max_value: String(resource.max_value),
    reset_direction: String(resource.reset_direction),
    resets: Object.fromEntries(
      restTypes(props.character.provider).map((rest) => [rest, String(resource.resets[rest] ?? 0)]),
    ),
  });

  const save = async () => {
    const working = draft();
    if (!working) return;
    const resource = draftToResource(working);
    const id = resource.id;
    const reply =
      id === null
        ? await createCustomResource(state.accessToken, props.character.id, resource)
        : await changeCustomResource(state.accessToken, props.character.id, { ...resource, id });
    if (!isSuccessReply(reply)) {
      renderAlerts(replyErrors(reply));
      return;
    }
    if (id === null) {
      const created = readCustomResource(reply.custom_resource);
      if (created) setDefinitions((list) => [created, ...(list ?? [])]);
    } else {
      setDefinitions((list) => (list ?? []).map((entry) => (entry.id === id ? resource : entry)));
    }
    setDraft(null);
  };

  const remove = async (resource: CustomResource) => {
    if (resource.id === null) return;
    const reply = await removeCustomResource(state.accessToken, props.character.id, resource.id);
    if (!isSuccessReply(reply)) {
      renderAlerts(replyErrors(reply));
      return;
    }
    setDefinitions((list) => (list ?? []).filter((entry) => entry.id !== resource.id));
  };

  const restLabel = (rest: string) =>
    rest === 'short' ? texts().shortRest : rest === 'long' ? texts().longRest : texts().sessionRest;

  return (
    <div class="custom-resources">
      <div class="block-row custom-resources-gear">
        <IconButton icon={<GearIcon />} label={texts().settings} active={settings()} onClick={openSettings} />
      </div>
      <Show
        when={settings()}
        fallback={
          <>
            {props.children}
            <For each={counters()}>
              {(counter) => (
                <div class="block-row resource-counter" data-resource={counter.custom_resources_name}>
                  <span class="resource-name">{counter.custom_resources_name}</span>
                  <Button
                    size="small"
                    variant="outlined"
                    aria-label={`${texts().decrease} ${counter.custom_resources_name}`}
                    disabled={counter.value <= 0}
                    onClick={() => step(counter.id, -1)}
                  >
                    -
                  </Button>
                  <span class="resource-value">{`${counter.value} / ${counter.custom_resources_max_value}`}</span>
                  <Button
                    size="small"
                    variant="outlined"
                    aria-label={`${texts().increase} ${counter.custom_resources_name}`}
                    disabled={counter.value >= counter.custom_resources_max_value}
                    onClick={() => step(counter.id, 1)}
                  >
                    +
                  </Button>
                </div>
              )}
            </For>
          </>
        }
      >
        <Show
          when={draft()}
          fallback={
            <div class="block-list">
              <h3 class="block-heading">
                <span>{texts().customResources}</span>
                <IconButton
                  icon={<PlusIcon />}
                  label={texts().newResource}
                  onClick={() => setDraft(newDraft())}
                />
              </h3>
              <For each={definitions() ?? []}>
                {(resource) => (
                  <div class="block-card custom-resource">
                    <div class="block-card-head">
                      <span class="block-card-title">{resource.name}</span>
                      <IconButton
                        icon={<PencilIcon />}
                        label={texts().edit}
                        onClick={() => setDraft(editDraft(resource))}
                      />
                      <IconButton
                        icon={<TrashIcon />}
                        label={texts().remove}
                        onClick={() => remove(resource)}
                      />
                    </div>
                    <p class="block-hint">{resource.description}</p>
                  </div>
                )}
              </For>
            </div>
          }
        >
          {(working) => (
            <div class="block-form custom-resource-form">
              <TextInput
                label={texts().name}
                value={working().name}
                onInput={(name) => setDraft({ ...working(), name })}
              />
              <TextArea
                label={texts().description}
                rows={5}
                value={working().description}
                onChange={(description) => setDraft({ ...working(), description })}
              />
              <TextInput
                label={texts().limit}
                kind="numeric"
                value={working().max_value}
                onInput={(max_value) => setDraft({ ...working(), max_value })}
              />
              <Select
                label={texts().resetDirection}
                items={{ '0': texts().resetToZero, '1': texts().resetToMax }}
                selectedValue={working().reset_direction}
                onSelect={(value) => value !== null && setDraft({ ...working(), reset_direction: value })}
              />
              <For each={restTypes(props.character.provider)}>
                {(rest) => (
                  <TextInput
                    label={restLabel(rest)}
                    kind="numeric"
                    value={working().resets[rest] ?? '0'}
                    onInput={(value) =>
                      setDraft({ ...working(), resets: { ...working().resets, [rest]: value } })
                    }
                  />
                )}
              </For>
              <div class="block-actions">
                <Button size="small" variant="outlined" onClick={() => setDraft(null)}>
                  {texts().cancel}
                </Button>
                <Button size="small" busy onClick={save}>
                  {texts().save}
                </Button>
              </div>
            </div>
          )}
        </Show>
      </Show>
    </div>
  );
}
