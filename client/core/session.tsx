import { batch, createContext, type JSX, useContext } from 'solid-js';
import { createStore, type SetStoreFunction } from 'solid-js/store';
import { defaultServiceHost } from './host';
import { writeSetting } from './settings';

export type ColorSchema = 'light' | 'dark';
export type NavigationVisibility = 'show' | 'hide';
export type PageParams = Readonly<Record<string, string | number>>;

export interface SessionState {
  /** Absent: not known yet (loading); null: signed out; a string: the bearer token. */
  accessToken?: string | null;
  colorSchema: ColorSchema;
  /** Per game system, the translation variant the user chose (e.g. daggerheart → "ru-DHM"). */
  providerLocales: Readonly<Record<string, string>>;
  isAdmin: boolean;
  /** Absent until the user info has been loaded. */
  username?: string;
  activePage: string | null;
  activePageParams: PageParams;
  /** Absent until the count has been loaded. */
  unreadNotificationsCount?: number;
  identities?: readonly unknown[];
  oauthLinks?: Readonly<Record<string, string>>;
  oauthCredentials?: Readonly<Record<string, unknown>>;
  initialized: boolean;
  rootHost: string;
  showNavigation: NavigationVisibility;
}

/** What a host page may hand the client when it mounts it with data already known. */
export type SessionInputs = Partial<
  Pick<
    SessionState,
    | 'accessToken'
    | 'colorSchema'
    | 'providerLocales'
    | 'isAdmin'
    | 'username'
    | 'identities'
    | 'oauthLinks'
    | 'oauthCredentials'
    | 'rootHost'
  >
>;

export type UserInfoChange = Partial<Omit<SessionState, 'accessToken' | 'initialized'>>;

export interface Session {
  readonly state: SessionState;
  changeUserInfo(fields: UserInfoChange): void;
  setAccessToken(token: string | null): void;
  navigate(page: string | null, params?: PageParams): void;
  changeUnreadNotificationsCount(count: number): void;
  /** For the start-up flow alone: fields that no screen sets. */
  setStartUpState: SetStoreFunction<SessionState>;
}

export function createSession(inputs: SessionInputs = {}): Session {
  const [state, setState] = createStore<SessionState>({
    colorSchema: 'light',
    providerLocales: {},
    isAdmin: false,
    activePage: null,
    activePageParams: {},
    initialized: false,
    rootHost: defaultServiceHost,
    showNavigation: 'show',
    ...inputs,
  });

  return {
    state,
    changeUserInfo(fields) {
      if (fields.colorSchema !== undefined) void writeSetting('ColorSchema', fields.colorSchema);
      if (fields.showNavigation !== undefined) void writeSetting('ShowNavigation', fields.showNavigation);
      setState(fields);
    },
    setAccessToken(token) {
      void writeSetting('TomewrightAccessToken', token);
      setState('accessToken', token);
    },
    navigate(page, params = {}) {
      batch(() => {
        setState('activePage', page);
        // Replaced whole: parameters of the previous page must not leak into the next one.
        setState('activePageParams', () => ({ ...params }));
      });
    },
    changeUnreadNotificationsCount(count) {
      setState('unreadNotificationsCount', count);
    },
    setStartUpState: setState,
  };
}

const SessionContext = createContext<Session>();

export function SessionProvider(props: { session: Session; children: JSX.Element }) {
  return <SessionContext.Provider value={props.session}>{props.children}</SessionContext.Provider>;
}

export function useSession(): Session {
  const session = useContext(SessionContext);
  if (!session) throw new Error('useSession must be used inside SessionProvider');
  return session;
}

/** For shared elements that are also shown without a session (a dialog tried on its own). */
export function useSessionIfAny(): Session | undefined {
  return useContext(SessionContext);
}

export function asColorSchema(value: unknown): ColorSchema {
  return value === 'dark' ? 'dark' : 'light';
}
