import { createMemo, createSignal, For, Show } from 'solid-js';
import { useSession } from '../../../core/session';
import type { DiceOperations } from '../../../dice/roller';
import { useLocalization } from '../../../i18n/Localization';
import { localized } from '../../../i18n/localized';
import { onKeyChange } from '../../../sheet/keyChange';
import { numberOf } from '../../../sheet/record';
import type { BlockProps, CharacterRecord } from '../../../sheet/types';
import { replyCharacter, useCharacterUpdate } from '../../../sheet/useCharacterUpdate';
import { Button } from '../../../ui/Button';
import { Collapsible } from '../../../ui/Collapsible';
import { useNotices } from '../../../ui/Notices';
import { Select } from '../../../ui/Select';
import { Toggle } from '../../../ui/Toggle';
import { fetchBeastforms } from './api';
import {
  type BeastformCatalogue,
  baseForms,
  copyHybrid,
  emptyCatalogue,
  formLabel,
  formsUpToTier,
  type Hybrid,
  hybridOf,
  isHybrid,
  isUpgradedBeast,
  readCatalogue,
  shownAdvantages,
  shownForm,
  tickedHybrid,
  toggledHybrid,
} from './model';
import { useBeastformTexts } from './texts';
import '../../../sheet/systemBlocks.css';
import '../../dnd/dnd.css';
import './beastform.css';

interface Chosen {
  beastform: string | null;
  beast: string | null;
  hybrid: Hybrid;
}

const keyOf = (value: unknown) =>
  typeof value === 'string' && value !== '' && value !== 'none' ? value : null;
const chosenIn = (record: Readonly<Record<string, unknown>>): Chosen => ({
  beastform: keyOf(record.beastform),
  beast: keyOf(record.beast),
  hybrid: hybridOf(record.hybrid),
});

/**
 * The druid's beastform: the form, the base beast of an upgraded one, the forms of a hybrid and
 * what is taken from each. Each choice is a character change; a refused one puts the earlier
 * choice back.
 */
export function BeastformBlock(props: BlockProps<DiceOperations>) {
  const { t, locale } = useLocalization();
  const texts = useBeastformTexts();
  const { state } = useSession();
  const { renderNotice } = useNotices();
  const update = useCharacterUpdate(() => props.character);

  const [catalogue, setCatalogue] = createSignal<BeastformCatalogue>(emptyCatalogue());
  const [beastform, setBeastform] = createSignal<string | null>(null);
  const [beast, setBeast] = createSignal<string | null>(null);
  // What the service holds, and the copy the hybrid settings edit until they are saved.
  const [savedHybrid, setSavedHybrid] = createSignal<Hybrid>({});
  const [workingHybrid, setWorkingHybrid] = createSignal<Hybrid>({});
  let generation = 0;

  const show = (chosen: Chosen) => {
    setBeastform(chosen.beastform);
    setBeast(chosen.beast);
    setSavedHybrid(copyHybrid(chosen.hybrid));
    setWorkingHybrid(copyHybrid(chosen.hybrid));
  };
  const current = (): Chosen => ({
    beastform: beastform(),
    beast: beast(),
    hybrid: copyHybrid(savedHybrid()),
  });

  // The record's own choice shows again whenever it changes elsewhere (a reload, a level change).
  onKeyChange(
    () => {
      const chosen = chosenIn(props.character);
      return `${String(props.character.id)}:${JSON.stringify(chosen)}`;
    },
    () => show(chosenIn(props.character)),
  );
  onKeyChange(
    () => String(props.character.id),
    async () => {
      generation += 1;
      const own = generation;
      setCatalogue(emptyCatalogue());
      const reply = await fetchBeastforms(state.accessToken);
      if (own === generation) setCatalogue(readCatalogue(reply));
    },
  );

  const tier = () => numberOf(props.character.tier, 1);

  /** Shows `next` at once and sends `fields`; the earlier choice comes back when refused. */
  const commit = async (fields: Record<string, unknown>, next: Chosen) => {
    const own = generation;
    const previous = current();
    show(next);
    const reply = await update(fields, { alert: true });
    if (own !== generation) return;
    if (!reply) {
      show(previous);
      return;
    }
    const record = replyCharacter(reply);
    if (record) {
      props.onReplaceCharacter(record);
      show(chosenIn(record as CharacterRecord));
    }
    renderNotice(t('alerts.characterIsUpdated'));
  };

  const chooseForm = (key: string | null) => {
    const chosen = key === null || key === 'none' ? null : key;
    if (chosen === beastform()) return;
    void commit(
      { beastform: chosen, beast: null, hybrid: {} },
      { beastform: chosen, beast: null, hybrid: {} },
    );
  };

  const chooseBeast = (key: string | null) => {
    if (key === null || key === beast()) return;
    void commit({ beast: key, hybrid: {} }, { beastform: beastform(), beast: key, hybrid: {} });
  };

  const toggleHybridForm = (key: string | null) => {
    if (key === null) return;
    const next = toggledHybrid(savedHybrid(), key, beastform(), tier());
    if (!next) return;
    void commit({ hybrid: next }, { beastform: beastform(), beast: beast(), hybrid: next });
  };

  const saveHybridSettings = () =>
    commit(
      { hybrid: copyHybrid(workingHybrid()) },
      { beastform: beastform(), beast: beast(), hybrid: workingHybrid() },
    );

  const labelled = (forms: ReturnType<typeof formsUpToTier>) =>
    Object.fromEntries(forms.map((form) => [form.key, formLabel(form, locale())]));

  const formItems = createMemo(() => ({
    none: t('daggerheart.transformation.naturalForm'),
    ...labelled(formsUpToTier(catalogue(), tier())),
  }));
  const baseItems = createMemo(() => labelled(baseForms(catalogue(), beastform())));

  const advantageName = (key: string) => {
    const name = Object.hasOwn(catalogue().advantages, key) ? catalogue().advantages[key] : undefined;
    return name ? localized(name, locale()) : key;
  };
  const formOf = (key: string) =>
    Object.hasOwn(catalogue().beastforms, key) ? catalogue().beastforms[key] : undefined;
  const shown = createMemo(() => shownForm(catalogue(), beastform(), beast()));
  const mythic = () => beastform() === 'mythic_hybrid';

  return (
    <section class="dnd-block dh-beastform" aria-label={texts().title}>
      <h2 class="dnd-block-title">{texts().title}</h2>
      <Select
        label={texts().beastform}
        searchable
        items={formItems()}
        selectedValue={beastform() ?? 'none'}
        onSelect={chooseForm}
      />
      <Show when={isUpgradedBeast(beastform())}>
        <Select
          label={texts().selectBase}
          items={baseItems()}
          selectedValue={beast()}
          onSelect={chooseBeast}
        />
      </Show>
      <Show when={isHybrid(beastform())}>
        <p class="dh-beastform-text">{mythic() ? texts().mythicHybrid : texts().legendaryHybrid}</p>
        <Select
          label={texts().selectHybrid}
          multi
          items={baseItems()}
          selectedValues={Object.keys(savedHybrid())}
          onSelect={toggleHybridForm}
        />
        <Show when={Object.keys(workingHybrid()).length > 0}>
          <Collapsible title={texts().hybridSettings}>
            <p class="dh-beastform-text">
              {mythic() ? texts().mythicHybridHelp : texts().legendaryHybridHelp}
            </p>
            <For each={Object.entries(workingHybrid())}>
              {([key, part]) => {
                const form = () => formOf(key);
                const name = () => {
                  const entry = form();
                  return entry ? localized(entry.name, locale()) : key;
                };
                return (
                  <div class="dh-hybrid-part">
                    <p class="dh-hybrid-name">{name()}</p>
                    <div class="dh-hybrid-ticks">
                      <For each={form()?.advantages ?? []}>
                        {(advantage) => (
                          <Toggle
                            label={advantageName(advantage)}
                            checked={part.adv.includes(advantage)}
                            onToggle={() =>
                              setWorkingHybrid(tickedHybrid(workingHybrid(), key, 'adv', advantage))
                            }
                          />
                        )}
                      </For>
                    </div>
                    <div class="dh-hybrid-ticks">
                      <For each={Object.entries(form()?.features ?? {})}>
                        {([feature, text]) => (
                          <Toggle
                            label={localized(text, locale())}
                            checked={part.features.includes(feature)}
                            onToggle={() =>
                              setWorkingHybrid(tickedHybrid(workingHybrid(), key, 'features', feature))
                            }
                          />
                        )}
                      </For>
                    </div>
                  </div>
                );
              }}
            </For>
            <div class="dh-hybrid-actions">
              <Button
                variant="outlined"
                size="small"
                onClick={() => setWorkingHybrid(copyHybrid(savedHybrid()))}
              >
                {t('cancel')}
              </Button>
              <Button size="small" busy onClick={saveHybridSettings}>
                {t('save')}
              </Button>
            </div>
          </Collapsible>
        </Show>
      </Show>
      <p class="dh-beastform-text">{texts().restrictions}</p>
      <Show when={shown()}>
        {(form) => {
          const examples = () => form().examples;
          const advantages = () => shownAdvantages(form(), savedHybrid()).map(advantageName);
          return (
            <div class="dh-beastform-form">
              <Show when={examples()}>
                {(text) => (
                  <p>
                    {texts().examples}
                    {localized(text(), locale())}
                  </p>
                )}
              </Show>
              <Show when={advantages().length > 0}>
                <p>
                  {texts().advantages}
                  {advantages().join(', ')}
                </p>
              </Show>
            </div>
          );
        }}
      </Show>
    </section>
  );
}
