import { type Accessor, createSignal, Show } from 'solid-js';
import { isSuccessReply, replyErrors } from '../../../core/api';
import { useSession } from '../../../core/session';
import { numberOf } from '../../../sheet/record';
import type { BlockProps } from '../../../sheet/types';
import { Button } from '../../../ui/Button';
import { useNotices } from '../../../ui/Notices';
import { Select } from '../../../ui/Select';
import { TextInput } from '../../../ui/TextInput';
import { Toggle } from '../../../ui/Toggle';
import { rest } from './api';
import {
  isMoveKey,
  isRestKind,
  type MoveKey,
  moveLabel,
  movesOf,
  type Project,
  type RestKind,
  restBody,
  restKinds,
  restMessages,
} from './model';
import { useRestTexts } from './texts';

export interface RestFormProps extends BlockProps {
  projects: Accessor<readonly Project[]>;
  /** Called after a rest that worked on a project: its progress changed. */
  onProjectWorked: () => unknown;
}

export function RestForm(props: RestFormProps) {
  const texts = useRestTexts();
  const { state } = useSession();
  const { renderNotice, renderAlerts } = useNotices();
  const [kind, setKind] = createSignal<RestKind | null>(null);
  const [first, setFirst] = createSignal<MoveKey | null>(null);
  const [second, setSecond] = createSignal<MoveKey | null>(null);
  const [autoRolls, setAutoRolls] = createSignal(false);
  const [projectId, setProjectId] = createSignal<string | null>(null);
  const [projectRolls, setProjectRolls] = createSignal(false);
  const [projectValue, setProjectValue] = createSignal('1');

  const kindNames = () => Object.fromEntries(restKinds.map((key) => [key, texts()[key]]));
  const moveNames = (chosen: RestKind) =>
    Object.fromEntries(
      movesOf(chosen).map((move) => [
        move,
        moveLabel(texts(), chosen, move, numberOf(props.character.tier, 1)),
      ]),
    );
  const projectNames = () =>
    Object.fromEntries(props.projects().map((project) => [String(project.id), project.title]));
  const chosenProject = () => props.projects().find((project) => String(project.id) === projectId());
  const worksOnProject = () => first() === 'project' || second() === 'project';

  const chooseKind = (key: string | null) => {
    setKind(isRestKind(key) ? key : null);
    setFirst(null);
    setSecond(null);
    setProjectId(null);
  };

  const perform = async () => {
    const project = chosenProject();
    const body = restBody({
      kind: kind(),
      moves: [first(), second()],
      autoRolls: autoRolls(),
      projectId: project ? project.id : null,
      projectRolls: projectRolls(),
      projectValue: projectValue(),
    });
    const reply = await rest(state.accessToken, props.character.id, body);
    if (!isSuccessReply(reply)) {
      renderAlerts(replyErrors(reply));
      return;
    }
    await props.onReloadCharacter();
    setFirst(null);
    setSecond(null);
    setAutoRolls(false);
    const messages = restMessages(reply.rolls, texts());
    renderNotice(messages.length > 0 ? messages.join(', ') : texts().restCompleted);
    if (body.project.id !== null) await props.onProjectWorked();
  };

  return (
    <div class="dh-rest-form">
      <p>{texts().restText}</p>
      <Select label={texts().selectRest} items={kindNames()} selectedValue={kind()} onSelect={chooseKind} />
      <Show when={movesOf(kind()).length > 0 ? kind() : undefined}>
        {(chosen) => (
          <>
            <Toggle
              label={texts().autoRolls}
              checked={autoRolls()}
              onToggle={() => setAutoRolls(!autoRolls())}
            />
            <Select
              label={texts().firstMove}
              items={moveNames(chosen())}
              selectedValue={first()}
              onSelect={(key) => setFirst(isMoveKey(key) ? key : null)}
            />
            <Select
              label={texts().secondMove}
              items={moveNames(chosen())}
              selectedValue={second()}
              onSelect={(key) => setSecond(isMoveKey(key) ? key : null)}
            />
          </>
        )}
      </Show>
      <Show when={worksOnProject()}>
        <Select
          label={texts().workOnProject}
          items={projectNames()}
          selectedValue={projectId()}
          onSelect={setProjectId}
        />
        <Show when={chosenProject()}>
          <Toggle
            label={texts().projectRolls}
            checked={projectRolls()}
            onToggle={() => setProjectRolls(!projectRolls())}
          />
          <TextInput
            label={projectRolls() ? texts().difficulty : texts().projectProgress}
            kind="numeric"
            value={projectValue()}
            onInput={setProjectValue}
          />
        </Show>
      </Show>
      <div>
        <Button busy onClick={perform}>
          {texts().makeRest}
        </Button>
      </div>
    </div>
  );
}
