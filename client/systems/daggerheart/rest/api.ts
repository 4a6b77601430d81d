import { jsonRequestOptions, serviceRequest } from '../../../core/api';
import { restCharacter } from '../../../sheet/api';
import type { RestBody } from './model';

type Token = string | null | undefined;
// Ids go into paths: encoded, so that a value from a record cannot reach another endpoint.
const segment = (value: string | number) => encodeURIComponent(String(value));
const projectsPath = (id: string | number) => `/frontend/daggerheart/characters/${segment(id)}/projects`;

export interface ProjectBody {
  id?: string | number;
  title: string;
  description: string;
  complexity: number;
}

export const rest = (token: Token, id: string | number, body: RestBody) =>
  restCharacter(token, 'daggerheart', id, body);

export const fetchProjects = (token: Token, id: string | number) =>
  serviceRequest(`${projectsPath(id)}.json`, jsonRequestOptions('GET', token));

export const createProject = (token: Token, id: string | number, project: ProjectBody) =>
  serviceRequest(`${projectsPath(id)}.json`, jsonRequestOptions('POST', token, { project }));

export const changeProject = (
  token: Token,
  id: string | number,
  project: ProjectBody & { id: string | number },
) =>
  serviceRequest(
    `${projectsPath(id)}/${segment(project.id)}.json`,
    jsonRequestOptions('PATCH', token, { project }),
  );

export const deleteProject = (token: Token, id: string | number, projectId: string | number) =>
  serviceRequest(`${projectsPath(id)}/${segment(projectId)}.json`, jsonRequestOptions('DELETE', token));
