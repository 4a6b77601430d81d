import { createMemo, createSignal, Show } from 'solid-js';
import { useSession } from '../../../core/session';
import type { DiceOperations } from '../../../dice/roller';
import { useLocalization } from '../../../i18n/Localization';
import { onKeyChange } from '../../../sheet/keyChange';
import { numberOf } from '../../../sheet/record';
import { type DistanceMode, readDistanceMode } from '../../../sheet/resources/distance';
import type { BlockProps } from '../../../sheet/types';
import { Button } from '../../../ui/Button';
import { useNotices } from '../../../ui/Notices';
import { TextInput } from '../../../ui/TextInput';
import { ExperienceList } from '../experience/ExperienceList';
import type { Experience } from '../experience/types';
import { changeCompanion, companionAddress, createCompanion } from './api';
import { CompanionName, type NameChange } from './CompanionName';
import { type AttackChange, CompanionStats } from './CompanionStats';
import { damageDice, readCompanion } from './model';
import { useSharedCompanion } from './store';
import { Training } from './Training';
import { useCompanionTexts } from './texts';
import '../../../sheet/systemBlocks.css';
import '../../dnd/dnd.css';
import './companion.css';

/**
 * A beastbound character's companion: the creation form while there is none, else its sheet.
 * Every number is the service's; a refused change leaves the companion as it was.
 */
export function CompanionBlock(props: BlockProps<DiceOperations>) {
  const { t } = useLocalization();
  const texts = useCompanionTexts();
  const { state } = useSession();
  const { renderAlerts } = useNotices();
  const shared = useSharedCompanion(
    () => props.character.id,
    () => state.accessToken,
    renderAlerts,
  );
  const address = () => companionAddress(props.character.id);
  const companion = createMemo(() => {
    const raw = shared.record();
    return raw ? readCompanion(raw) : undefined;
  });

  const [distanceMode, setDistanceMode] = createSignal<DistanceMode>();
  onKeyChange(
    () => String(props.character.id),
    async () => {
      setDistanceMode(await readDistanceMode('daggerheart'));
    },
  );

  const [name, setName] = createSignal('');
  const create = () => shared.change(() => createCompanion(state.accessToken, address(), { name: name() }));

  /** A JSON change of some of the companion's fields. */
  const send = (fields: Record<string, unknown>) =>
    shared.change(() => changeCompanion(state.accessToken, address(), { companion: fields }));

  const saveName = (change: NameChange) => {
    const form = new FormData();
    if (change.name !== undefined) form.append('name', change.name);
    if (change.file) form.append('file', change.file);
    return shared.change(() => changeCompanion(state.accessToken, address(), form));
  };

  const proficiency = () => numberOf(props.character.proficiency, 1);
  const level = () => numberOf(props.character.level, 1);

  const roll = () => {
    const shown = companion();
    if (shown) props.dice.openDices(damageDice(proficiency(), shown.damage), shown.damageBonus);
  };

  const train = async (option: string, value: number) => {
    const shown = companion();
    if (!shown) return;
    if (await send({ leveling: { ...shown.leveling, [option]: value } })) await props.onReloadCharacter();
  };

  return (
    <div class="dh-companion">
      <Show when={shared.record() === null}>
        <form class="system-form dh-companion-form" onSubmit={(event) => event.preventDefault()}>
          <TextInput label={texts().companionName} value={name()} onInput={setName} />
          <Button busy onClick={create}>
            {t('create')}
          </Button>
        </form>
      </Show>
      <Show when={companion()}>
        {(shown) => (
          <>
            <CompanionName
              companion={shown()}
              onSave={saveName}
              onStress={(marked) => void send({ stress_marked: marked })}
            />
            <CompanionStats
              companion={shown()}
              proficiency={proficiency()}
              distanceMode={distanceMode()}
              onRoll={roll}
              onSave={(change: AttackChange) => send({ damage: change.damage, distance: change.distance })}
            />
            <ExperienceList
              entries={shown().experience}
              onChange={(next: Experience[]) => send({ experience: next })}
            />
            <Training leveling={shown().leveling} level={level()} onChange={train} />
          </>
        )}
      </Show>
    </div>
  );
}
