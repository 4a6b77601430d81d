import { createSignal, For, onMount, Show } from 'solid-js';
import {
  isSuccessReply,
  jsonRequestOptions,
  type Reply,
  replyErrors,
  serviceRequest,
} from '../../../core/api';
import { useSession } from '../../../core/session';
import { useLocalization } from '../../../i18n/Localization';
import { localized } from '../../../i18n/localized';
import { Button } from '../../../ui/Button';
import { Collapsible } from '../../../ui/Collapsible';
import { Markup } from '../../../ui/Markup';
import { useNotices } from '../../../ui/Notices';
import { Toggle } from '../../../ui/Toggle';
import { referenceName } from '../../reference';
import { dc20Reference } from '../reference';
import {
  type AncestryFeats,
  type AncestryTrait,
  emptyPicker,
  isChosen,
  limitRefusal,
  offeredAncestries,
  type PickerState,
  readCatalogue,
  readChosen,
  sheetPicker,
  toggleTrait,
  traitsOf,
} from './picker';
import { pickerTexts } from './texts';
import './ancestryPicker.css';

export interface AncestrySelection {
  readonly ancestry_feats: AncestryFeats;
  readonly ancestry_points: number;
}

export type AncestryPickerProps =
  | {
      /** For the new-character form: starts from the starting points and reports every change. */
      mode: 'form';
      onChange: (state: PickerState) => void;
    }
  | {
      /** For a loaded character: edits its traits and saves them with the given update. */
      mode: 'sheet';
      character: { readonly id: string | number; readonly ancestry_points?: unknown };
      /** Sends the selection and reloads the character; resolves to the service's reply. */
      onSave: (selection: AncestrySelection) => Promise<Reply>;
    };

const ancestryOrder = Object.keys(dc20Reference.ancestries);

export function AncestryPicker(props: AncestryPickerProps) {
  const { state: session } = useSession();
  const { t, locale } = useLocalization();
  const notices = useNotices();
  const own = () => localized(pickerTexts, locale());
  const [catalogue, setCatalogue] = createSignal<AncestryTrait[]>([]);
  const [picker, setPicker] = createSignal<PickerState>(emptyPicker);
  const [showDescription, setShowDescription] = createSignal(false);
  // Sheet mode: saving before the chosen traits have arrived would store an empty selection
  // over them, so Save waits for them; a failed read keeps its reason to show.
  const [chosenLoaded, setChosenLoaded] = createSignal(false);
  const [loadFailure, setLoadFailure] = createSignal<readonly string[]>();

  onMount(async () => {
    const token = session.accessToken;
    const catalogueReply = serviceRequest('/frontend/dc20/ancestries.json', jsonRequestOptions('GET', token));
    if (props.mode === 'form') {
      setCatalogue(readCatalogue(await catalogueReply));
      return;
    }
    const id = encodeURIComponent(String(props.character.id));
    const [catalogueResult, chosenReply] = await Promise.all([
      catalogueReply,
      serviceRequest(`/frontend/dc20/characters/${id}/ancestries.json`, jsonRequestOptions('GET', token)),
    ]);
    const traits = readCatalogue(catalogueResult);
    const points = props.character.ancestry_points;
    setCatalogue(traits);
    // Without the catalogue the chosen traits' prices, and so the limits, are unknown too.
    const failed = [catalogueResult, chosenReply].find((reply) => !isSuccessReply(reply));
    setPicker(
      sheetPicker(failed ? {} : readChosen(chosenReply), typeof points === 'number' ? points : 0, traits),
    );
    if (failed) setLoadFailure(replyErrors(failed));
    else setChosenLoaded(true);
  });

  const toggle = (trait: AncestryTrait) => {
    const next = toggleTrait(picker(), trait);
    setPicker(next);
    if (props.mode === 'form') props.onChange(next);
  };

  const save = async () => {
    if (props.mode !== 'sheet') return;
    if (!chosenLoaded()) {
      notices.renderAlerts(loadFailure() ?? [own().notLoaded]);
      return;
    }
    const refusal = limitRefusal(picker());
    if (refusal) {
      notices.renderAlert(own()[refusal]);
      return;
    }
    const { ancestry_feats, ancestry_points } = picker();
    const reply = await props.onSave({ ancestry_feats, ancestry_points });
    if (isSuccessReply(reply)) notices.renderNotice(t('alerts.characterIsUpdated'));
    else notices.renderAlerts(replyErrors(reply));
  };

  const ancestryTitle = (key: string) => {
    const name = referenceName(dc20Reference.ancestries, key, locale()) ?? key;
    const count = picker().ancestry_feats[key]?.length ?? 0;
    return count > 0 ? `${name} (${count})` : name;
  };

  return (
    <div class="ancestry-picker">
      <Collapsible
        initiallyOpen={props.mode === 'form'}
        title={
          <span class="ancestry-picker-title">
            {own().ancestries}
            <span class="ancestry-points">{`${own().points} - ${picker().ancestry_points}`}</span>
          </span>
        }
      >
        <Toggle
          label={own().showDescription}
          checked={showDescription()}
          onToggle={() => setShowDescription(!showDescription())}
        />
        <For each={offeredAncestries(picker(), catalogue(), ancestryOrder)}>
          {(ancestry) => (
            <Collapsible title={ancestryTitle(ancestry)}>
              <ul class="ancestry-traits">
                <For each={traitsOf(catalogue(), ancestry)}>
                  {(trait) => (
                    <li class="ancestry-trait">
                      <Toggle
                        label={`${trait.title} (${trait.price})`}
                        checked={isChosen(picker(), trait)}
                        onToggle={() => toggle(trait)}
                      />
                      <Show when={showDescription() && trait.description}>
                        <Markup html={trait.description} class="ancestry-trait-description" />
                      </Show>
                    </li>
                  )}
                </For>
              </ul>
            </Collapsible>
          )}
        </For>
        <Show when={loadFailure()}>
          {(errors) => (
            <p class="ancestry-load-failed" role="alert">
              {`${own().notLoaded} ${errors().join(' ')}`}
            </p>
          )}
        </Show>
        <Show when={props.mode === 'sheet'}>
          <Button busy onClick={save}>
            {own().save}
          </Button>
        </Show>
      </Collapsible>
    </div>
  );
}
