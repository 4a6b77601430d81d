import { createEffect, createSignal, on } from 'solid-js';
import { isSuccessReply, replyErrors } from '../../../core/api';
import { useSession } from '../../../core/session';
import { createCharacterId } from '../../../sheet/characterId';
import type { BlockProps } from '../../../sheet/types';
import { useNotices } from '../../../ui/Notices';
import { fetchProjects } from './api';
import { type Project, projectsOf } from './model';
import { Projects } from './Projects';
import { RestForm } from './RestForm';
import '../../dnd/dnd.css';
import './rest.css';

/** Rests and the projects they advance: the rest form chooses among the projects listed below it. */
export function RestBlock(props: BlockProps) {
  const characterId = createCharacterId(props);
  const { state } = useSession();
  const { renderAlerts } = useNotices();
  const [projects, setProjects] = createSignal<readonly Project[]>([]);

  const readProjects = async () => {
    const id = characterId();
    const reply = await fetchProjects(state.accessToken, id);
    // A late reply for a character no longer shown must not fill this one's list.
    if (id !== characterId()) return;
    if (!isSuccessReply(reply)) {
      renderAlerts(replyErrors(reply));
      return;
    }
    setProjects(projectsOf(reply.projects));
  };

  createEffect(
    on(characterId, () => {
      setProjects([]);
      void readProjects();
    }),
  );

  return (
    <section class="dnd-block dh-rest">
      <RestForm {...props} projects={projects} onProjectWorked={readProjects} />
      <Projects characterId={characterId()} projects={projects()} onChange={setProjects} />
    </section>
  );
}
