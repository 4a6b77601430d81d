import { createSignal, createUniqueId, For, Show } from 'solid-js';
import { isSuccessReply, replyErrors } from '../../../core/api';
import { useSession } from '../../../core/session';
import { TrashIcon } from '../../../sheet/resources/icons';
import { Button, IconButton } from '../../../ui/Button';
import { Collapsible } from '../../../ui/Collapsible';
import { PencilIcon } from '../../../ui/icons';
import { Markup } from '../../../ui/Markup';
import { useNotices } from '../../../ui/Notices';
import { TextArea } from '../../../ui/TextArea';
import { TextInput } from '../../../ui/TextInput';
import { changeProject, createProject, deleteProject } from './api';
import { type Project, projectHeading, projectOf, wholeNumber } from './model';
import { useRestTexts } from './texts';

export interface ProjectsProps {
  characterId: string | number;
  projects: readonly Project[];
  onChange: (projects: Project[]) => void;
}

interface Draft {
  id?: string | number;
  title: string;
  description: string;
  complexity: string;
}

const emptyDraft = (): Draft => ({ title: '', description: '', complexity: '1' });

/** The character's long-running projects, advanced by long rests. */
export function Projects(props: ProjectsProps) {
  const texts = useRestTexts();
  const { state } = useSession();
  const { renderAlerts } = useNotices();
  const [draft, setDraft] = createSignal<Draft>();
  const headingId = createUniqueId();

  const edit = (project: Project) =>
    setDraft({
      id: project.id,
      title: project.title,
      description: project.description,
      complexity: String(project.complexity),
    });
  const change = (member: Partial<Draft>) => setDraft((old) => ({ ...(old ?? emptyDraft()), ...member }));

  const save = async () => {
    const form = draft();
    if (!form) return;
    const fields = {
      title: form.title,
      description: form.description,
      // The field only takes digits; an emptied one counts as the form's starting complexity.
      complexity: wholeNumber(form.complexity) ?? 1,
    };
    const id = form.id;
    const reply =
      id === undefined
        ? await createProject(state.accessToken, props.characterId, fields)
        : await changeProject(state.accessToken, props.characterId, { id, ...fields });
    const saved = isSuccessReply(reply) ? projectOf(reply.project) : undefined;
    if (!saved) {
      renderAlerts(replyErrors(reply));
      return;
    }
    props.onChange(
      id === undefined
        ? [saved, ...props.projects]
        : props.projects.map((project) => (project.id === id ? saved : project)),
    );
    setDraft(undefined);
  };

  const remove = async (project: Project) => {
    const reply = await deleteProject(state.accessToken, props.characterId, project.id);
    if (!isSuccessReply(reply)) {
      renderAlerts(replyErrors(reply));
      return;
    }
    props.onChange(props.projects.filter((entry) => entry.id !== project.id));
  };

  return (
    <section class="dh-projects" aria-labelledby={headingId}>
      <h3 class="dnd-block-title" id={headingId}>
        {texts().projects}
      </h3>
      <Show
        when={draft()}
        fallback={
          <div>
            <Button onClick={() => setDraft(emptyDraft())}>{texts().addProject}</Button>
          </div>
        }
      >
        {(form) => (
          <div class="dh-project-form">
            <TextInput
              label={texts().projectTitle}
              value={form().title}
              onInput={(title) => change({ title })}
            />
            <TextArea
              label={texts().projectDescription}
              rows={5}
              value={form().description}
              onChange={(description) => change({ description })}
            />
            <p class="dh-hint">{texts().markdownHint}</p>
            <TextInput
              label={texts().projectComplexity}
              kind="numeric"
              value={form().complexity}
              onInput={(complexity) => change({ complexity })}
            />
            <div class="dh-form-buttons">
              <Button variant="outlined" onClick={() => setDraft(undefined)}>
                {texts().cancel}
              </Button>
              <Button busy onClick={save}>
                {texts().save}
              </Button>
            </div>
          </div>
        )}
      </Show>
      <For each={props.projects}>
        {(project) => (
          <div class="dh-project">
            <Collapsible title={projectHeading(project, texts())}>
              <p class="dh-project-progress">
                {texts().progress} - {project.progress}/{project.complexity}
              </p>
              <Markup html={project.markdownDescription} />
              <div>
                <IconButton icon={<PencilIcon />} label={texts().editProject} onClick={() => edit(project)} />
              </div>
            </Collapsible>
            {/* Beside the title rather than in it: the title is a button already. */}
            <IconButton
              class="dh-project-delete"
              icon={<TrashIcon />}
              label={texts().deleteProject}
              onClick={() => void remove(project)}
            />
          </div>
        )}
      </For>
    </section>
  );
}
