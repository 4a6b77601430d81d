import { createEffect, createMemo, createSignal, For, on, Show } from 'solid-js';
import { isSuccessReply, replyErrors } from '../../core/api';
import { useSession } from '../../core/session';
import type { TwoD20Operations } from '../../dice/twoD20';
import { createCharacterId } from '../../sheet/characterId';
import { numberOf, numbersOf } from '../../sheet/record';
import type { BlockProps } from '../../sheet/types';
import { replyCharacter, useCharacterUpdate } from '../../sheet/useCharacterUpdate';
import { Button } from '../../ui/Button';
import { Markup } from '../../ui/Markup';
import { useNotices } from '../../ui/Notices';
import { Select } from '../../ui/Select';
import { Toggle } from '../../ui/Toggle';
import { choosePerk, fetchPerks, type Perk } from './api';
import { offeredPerks, requirementsText } from './perks';
import { useFalloutTexts } from './texts';

/** Level up, the perks chosen so far and the choice of the next one. */
export function LevelingBlock(props: BlockProps<TwoD20Operations>) {
  const characterId = createCharacterId(props);
  const texts = useFalloutTexts();
  const { state } = useSession();
  const { renderAlerts } = useNotices();
  const update = useCharacterUpdate(() => props.character);
  const [perks, setPerks] = createSignal<Perk[]>();
  const [onlyAvailable, setOnlyAvailable] = createSignal(true);
  const [chosen, setChosen] = createSignal<string | null>(null);

  const readPerks = async () => {
    const reply = await fetchPerks(state.accessToken, characterId());
    if (isSuccessReply(reply) && Array.isArray(reply.perks)) setPerks(reply.perks);
  };
  createEffect(
    on(characterId, () => {
      setChosen(null);
      void readPerks();
    }),
  );

  const level = () => numberOf(props.character.level, 1);
  const boosts = () => numberOf(props.character.perks_boosts);
  const selected = () => Object.entries(numbersOf(props.character.perks));
  const titleOf = (id: string) => perks()?.find((perk) => perk.id === id)?.title ?? id;
  const offered = createMemo(() =>
    offeredPerks(perks() ?? [], onlyAvailable(), level(), numbersOf(props.character.modified_abilities)),
  );
  const chosenPerk = () => perks()?.find((perk) => perk.id === chosen());

  const levelUp = async () => {
    const reply = await update({ level: level() + 1 }, { alert: true });
    const record = replyCharacter(reply);
    if (!record) return;
    props.onReplaceCharacter(record);
    await readPerks();
  };

  const save = async () => {
    const perk = chosen();
    if (!perk) return;
    const reply = await choosePerk(state.accessToken, characterId(), perk, boosts() === 0);
    if (!isSuccessReply(reply)) {
      renderAlerts(replyErrors(reply));
      return;
    }
    await props.onReloadCharacter();
    setChosen(null);
    await readPerks();
  };

  return (
    <section class="system-block fallout-leveling" aria-label={texts().perks}>
      <div class="system-header">
        <Button variant="outlined" size="small" busy onClick={levelUp}>
          {texts().levelUp}
        </Button>
        <span class="system-level">
          {level()} {texts().level}
        </span>
      </div>
      <h2 class="system-title">{texts().perks}</h2>
      <p class="system-line">
        {texts().availablePerks} - {boosts()}
      </p>
      <Show when={perks() !== undefined && selected().length > 0}>
        <p class="system-line">{texts().selectedPerks}</p>
        <ul class="system-list" aria-label={texts().selectedPerks}>
          <For each={selected()}>
            {([id, rank]) => (
              <li class="system-row">
                {titleOf(id)}
                {rank > 1 ? ` - ${rank}` : ''}
              </li>
            )}
          </For>
        </ul>
      </Show>
      <Toggle
        checked={onlyAvailable()}
        label={texts().onlyAvailable}
        onToggle={() => {
          setOnlyAvailable(!onlyAvailable());
          setChosen(null);
        }}
      />
      <Select
        label={boosts() > 0 ? texts().selectNewPerk : texts().selectAdditionalPerk}
        items={Object.fromEntries(offered().map((perk) => [perk.id, perk.title]))}
        selectedValue={chosen()}
        onSelect={setChosen}
      />
      <Show when={chosenPerk()}>
        {(perk) => (
          <div class="fallout-perk">
            <Show when={requirementsText(perk(), texts().level)}>
              {(requirements) => (
                <p class="system-line">
                  {texts().requirements}: {requirements()}
                </p>
              )}
            </Show>
            <Markup html={perk().description} class="system-markup" />
            <Button busy onClick={save}>
              {texts().save}
            </Button>
          </div>
        )}
      </Show>
    </section>
  );
}
